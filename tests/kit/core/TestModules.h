// Small modules for the framework's tests: managers that start on the root's
// start or on another manager's completion, and providers whose outcome the
// test chooses before they wake.
#pragma once

#include <string>
#include <type_traits>

#include "kit/core/LNMain.h"
#include "kit/core/LNMainSettings.h"
#include "kit/core/LNModuleChild.h"
#include "kit/core/LNModuleParent.h"
#include "kit/core/LumenoSDK.h"

namespace Lumeno::Testing {

using Core::ILNModuleParent;
using Core::ILNModuleSettings;
using Core::ModuleCallbacks;

enum class Outcome { Succeed, Fail, Wait };

// The root's start, or the completion of manager After.
template <class After>
ModuleCallbacks& StartSignalHub() {
    if constexpr (std::is_void_v<After>) {
        return Core::LumenoSDK::Callbacks();
    } else {
        return After::Instance().Callbacks();
    }
}

template <int Id, class After = void>
class TestManager final : public Core::LNModuleParent<TestManager<Id, After>, ModuleCallbacks> {
public:
    static std::string Name() { return "TestManager" + std::to_string(Id); }
    static std::string SwitchKey() { return Name() + "Enabled"; }

    bool withoutTimer = false;

    std::string ModuleName() const override { return Name(); }

protected:
    void InitializeCallbacks() override {
        if (withoutTimer) this->InitWithoutTimer();
        if constexpr (std::is_void_v<After>) {
            _start = StartSignalHub<After>().Initialization.Subscribe(*this, [this] { this->Initialize(); });
        } else {
            _start =
                StartSignalHub<After>().OnInitialized.Subscribe(*this, [this](bool) { this->Initialize(); });
        }
    }
    void ClearInitialization() override {
        if constexpr (std::is_void_v<After>) {
            StartSignalHub<After>().Initialization.Unsubscribe(_start);
        } else {
            StartSignalHub<After>().OnInitialized.Unsubscribe(_start);
        }
    }
    engine::Color LogColor() const override { return engine::Color::Green(); }
    std::string RemoteConfigKey() const override { return SwitchKey(); }

private:
    engine::Subscription _start;
};

template <int Id, class Manager = TestManager<0>>
class TestProvider final : public Core::LNModuleChild<TestProvider<Id, Manager>, ModuleCallbacks> {
public:
    static std::string Name() { return "TestProvider" + std::to_string(Id); }
    static std::string SwitchKey() { return Name() + "Enabled"; }

    Outcome outcome = Outcome::Succeed;
    bool withoutTimer = false;

    // The start work that was waiting ends now.
    void Finish(bool success) { this->InitializationComplete(success); }

    std::string ModuleName() const override { return Name(); }

protected:
    ILNModuleParent* Parent() const override { return &Manager::Instance(); }
    const ILNModuleSettings& Settings() const override { return Core::LNMainSettings::settings(); }
    void InitializeCallbacks() override {
        if (withoutTimer) this->InitWithoutTimer();
        _start =
            Manager::Instance().Callbacks().Initialization.Subscribe(*this, [this] { this->Initialize(); });
    }
    void ClearInitialization() override {
        Manager::Instance().Callbacks().Initialization.Unsubscribe(_start);
    }
    engine::Color LogColor() const override { return engine::Color::Yellow(); }
    void InitializeModule() override {
        if (outcome != Outcome::Wait) this->InitializationComplete(outcome == Outcome::Succeed);
    }
    std::string RemoteConfigKey() const override { return SwitchKey(); }

private:
    engine::Subscription _start;
};

}  // namespace Lumeno::Testing
