// A manager module: counts the children registered with it and completes when
// the last one has reported, with success only when every child that is
// switched on succeeded.
#pragma once

#include <algorithm>
#include <vector>

#include "kit/core/ILNModuleParent.h"
#include "kit/core/LNMainSettings.h"
#include "kit/core/LNModuleTemplate.h"

namespace Lumeno::Core {

// The kit root, the parent of every manager.
ILNModuleParent& RootModule();

template <class T, class N>
class LNModuleParent : public LNModuleTemplate<T, N>, public ILNModuleParent {
public:
    static constexpr int ExecutionOrder = -42;

    void AddModule(ILNModule& child) override {
        _childrenToInitialize += 1;
        _childModules.push_back(&child);
    }

    void RemoveModule(ILNModule& child) override {
        auto it = std::ranges::find(_childModules, &child);
        if (it == _childModules.end()) return;
        _childModules.erase(it);
        ChildModuleInitialized(child);
    }

    // Only a child's first report counts: one that completes again (after its
    // watchdog failed it) changes neither the count nor the result.
    void ChildModuleInitialized(ILNModule& child) override {
        if (std::ranges::find(_reportedChildren, &child) != _reportedChildren.end()) {
            this->LogWarning(child.ModuleName() + " reported again; its first report stands");
            return;
        }
        _reportedChildren.push_back(&child);
        _childrenToInitialize -= 1;
        const bool ok = child.IsInitialized() || !child.MustBeInitialized();
        _initializationSucceeded = _initializationSucceeded && ok;
        if (_childrenToInitialize == 0.0f) this->InitializationComplete(_initializationSucceeded);
    }

    // Children registered and not yet reported.
    float ChildrenToInitialize() const { return _childrenToInitialize; }

    // Every manager reports the kit version.
    std::string ModuleVersion() const override { return LNMainSettings::settings().Version(); }

    void Clear() override {
        LNModuleTemplate<T, N>::Clear();
        RootModule().RemoveModule(*this);
    }

protected:
    void OnAwake() override {
        RootModule().AddModule(*this);
        this->Callbacks().OnInitialized.Subscribe(
            *this, [this](bool) { RootModule().ChildModuleInitialized(*this); });
    }

    void OnStart() override { _noImplementation = _childModules.empty(); }

    void InitializeModule() override {
        if (!_noImplementation) return;
        this->Log("No implementation: nothing to wait for");
        this->InitializationComplete(true);
    }

private:
    float _childrenToInitialize = 0.0f;
    bool _initializationSucceeded = true;
    // Identities only: compared, never called through.
    std::vector<const ILNModule*> _childModules;
    std::vector<const ILNModule*> _reportedChildren;
    bool _noImplementation = false;
};

}  // namespace Lumeno::Core
