/*
 * Turns a type into the readable name that LNSingleton gives the object it creates, and logs that
 * creation.
 */
#include "kit/core/LNSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Log.h"

namespace Lumeno::Core::detail {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // A failed demangling falls back to the raw mangled name.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void ReportSingletonCreated(const std::string& typeName) {
    engine::Log::Info("[Lumeno] No " + typeName + " in the scene: a new one is created");
}

}  // namespace Lumeno::Core::detail
