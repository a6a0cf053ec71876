// A manager as its child modules see it.
#pragma once

#include "kit/core/ILNModule.h"

namespace Lumeno::Core {

class ILNModuleParent {
public:
    virtual ~ILNModuleParent() = default;

    virtual void AddModule(ILNModule& childModule) = 0;
    virtual void RemoveModule(ILNModule& childModule) = 0;
    virtual void ChildModuleInitialized(ILNModule& childModule) = 0;
};

}  // namespace Lumeno::Core
