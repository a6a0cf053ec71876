/*
 * Holds a process-wide map from component names to their type and field list, filled by static
 * registrations and searched by name.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>

#include "platform/engine/Log.h"

namespace engine {

namespace {
std::map<std::string, RegisteredComponent, std::less<>>& Table() {
    // Created on first use, since registrations run during static initialisation.
    static std::map<std::string, RegisteredComponent, std::less<>> table;
    return table;
}
}  // namespace

void ComponentRegistry::Add(const std::string& name, RegisteredComponent entry) {
    // emplace keeps the first entry. Repeating the same type is silent; a different type is logged
    // and not stored.
    auto [it, inserted] = Table().emplace(name, entry);
    if (!inserted && it->second.type != entry.type)
        Log::Error("Two component classes are registered as '" + name + "'");
}

const RegisteredComponent* ComponentRegistry::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (auto& [name, entry] : Table()) names.push_back(name);
    return names;
}

}  // namespace engine
