// A provider module: registers with its manager and reports its completion to it.
#pragma once

#include "kit/core/ILNModuleParent.h"
#include "kit/core/ILNModuleSettings.h"
#include "kit/core/LNModuleTemplate.h"

namespace Lumeno::Core {

// T is the module's own class, which the singleton base searches the scene for, and N is its event
// hub.
template <class T, class N>
class LNModuleChild : public LNModuleTemplate<T, N> {
public:
    static constexpr int ExecutionOrder = -41;
    static constexpr float PROVIDER_MAX_INIT_TIME = 3.0f;

    std::string ModuleVersion() const override { return Settings().Version(); }

    void Clear() override {
        LNModuleTemplate<T, N>::Clear();
        // The base Clear has already emptied the hub, so no OnInitialized can reach the parent any
        // more. RemoveModule counts the child as reported instead; without it the manager would
        // keep waiting for a module that is switched off.
        if (ILNModuleParent* parent = Parent()) parent->RemoveModule(*this);
    }

protected:
    // The manager this provider belongs to.
    virtual ILNModuleParent* Parent() const = 0;
    virtual const ILNModuleSettings& Settings() const = 0;

    void OnAwake() override {
        if (ILNModuleParent* parent = Parent()) parent->AddModule(*this);
        this->SetMaxInitTime(PROVIDER_MAX_INIT_TIME);
        // The success flag is dropped because the parent asks the child's IsInitialized, which is
        // already up to date: the state is set before this event is raised.
        this->Callbacks().OnInitialized.Subscribe(*this, [this](bool) {
            if (ILNModuleParent* parent = Parent()) parent->ChildModuleInitialized(*this);
        });
    }

    void OnStart() override {}
};

}  // namespace Lumeno::Core
