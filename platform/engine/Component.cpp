/*
 * Gives components their plain class names and passes their enable changes and routines on to the
 * engine reached through their scene object. That object must therefore be attached before any of
 * these members is called.
 */
#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc memory, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces (outside template arguments) so scenes name classes plainly.
    int depth = 0;
    // For "engine::Box<game::Item>" the cut ends at 8, giving "Box<game::Item>"; the inner "::" is
    // at depth 1 and ignored.
    size_t cut = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

Transform& Component::transform() const { return _object->transform(); }

Engine& Component::engine() const { return _object->engine(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does not notify the engine.
    if (_enabled == enabled) return;
    _enabled = enabled;
    engine().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return _enabled && _object->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->activeInHierarchy()) {
        Log::Warning("Routine not started: " + TypeName() + " on '" + _object->name() + "' is inactive");
        return {};
    }
    // The id marks the owner, by which StopAllRoutines finds the routine later.
    return engine().Routines().Start(std::move(routine), _id, TypeName() + " on '" + _object->name() + "'");
}

void Component::StopRoutine(RoutineHandle handle) { engine().Routines().Stop(handle); }

void Component::StopAllRoutines() { engine().Routines().StopOwnedBy(_id); }

}  // namespace engine
