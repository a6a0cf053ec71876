// A module as its parent sees it.
#pragma once

#include <string>

namespace Lumeno::Core {

class ILNModule {
public:
    virtual ~ILNModule() = default;

    virtual std::string ModuleVersion() const = 0;
    virtual std::string ModuleName() const = 0;
    // Seconds from the module's start to its completion.
    virtual float TimeForInitialization() const = 0;
    virtual bool IsInitialized() const = 0;
    // The module's remote on/off switch.
    virtual bool MustBeInitialized() const = 0;
};

}  // namespace Lumeno::Core
