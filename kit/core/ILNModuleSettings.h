// A module's settings asset as the module framework sees it.
#pragma once

#include <string>

namespace Lumeno::Core {

class ILNModuleSettings {
public:
    virtual ~ILNModuleSettings() = default;

    virtual const std::string& Version() const = 0;
    virtual void SetVersion(std::string version) = 0;
};

}  // namespace Lumeno::Core
