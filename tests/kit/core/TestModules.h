// Small modules for the framework's tests: managers that start on the root's
// start or on another manager's completion, and providers whose outcome the
// test chooses in their scene fields. Scenes name them by their module names.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kit/core/LNMain.h"
#include "kit/core/LNMainSettings.h"
#include "kit/core/LNModuleChild.h"
#include "kit/core/LNModuleParent.h"
#include "kit/core/LumenoSDK.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Lumeno::Testing {

using Core::ILNModuleParent;
using Core::ILNModuleSettings;
using Core::ModuleCallbacks;

// What a provider does when it starts. With Wait it reports nothing, so either Finish() or a
// watchdog ends the wait.
enum class Outcome { Succeed, Fail, Wait };

}  // namespace Lumeno::Testing

// A specialisation has to be declared in a namespace that encloses the template, which is why the
// test namespace is closed above and reopened below.
template <>
struct engine::EnumNames<Lumeno::Testing::Outcome> {
    using Outcome = Lumeno::Testing::Outcome;
    // A new outcome needs an entry here, or OutcomeName returns an empty string for it.
    static constexpr std::pair<std::string_view, Outcome> values[] = {
        {"Succeed", Outcome::Succeed}, {"Fail", Outcome::Fail}, {"Wait", Outcome::Wait}};
};

namespace Lumeno::Testing {

// The name a scene gives the outcome.
inline std::string OutcomeName(Outcome outcome) {
    for (auto [name, value] : engine::EnumNames<Outcome>::values)
        if (value == outcome) return std::string(name);
    return {};
}

// The root's start, or the completion of manager After.
template <class After>
ModuleCallbacks& StartSignalHub() {
    // The branch not taken is discarded at compile time; with After = void the second one would
    // not compile.
    if constexpr (std::is_void_v<After>) {
        return Core::LumenoSDK::Callbacks();
    } else {
        return After::Instance().Callbacks();
    }
}

// Each pair of Id and After is a type of its own, but the name and the switch key depend on Id
// alone. Two managers with the same Id and different After would collide in the registry.
template <int Id, class After = void>
class TestManager final : public Core::LNModuleParent<TestManager<Id, After>, ModuleCallbacks> {
public:
    static std::string Name() { return "TestManager" + std::to_string(Id); }
    static std::string SwitchKey() { return Name() + "Enabled"; }

    bool withoutTimer = false;

    std::string ModuleName() const override { return Name(); }

    static void DeclareFields(engine::Fields<TestManager>& f) {
        f("withoutTimer", &TestManager::withoutTimer);
    }

protected:
    // Waits for the start signal; nothing else here calls Initialize(). The timer choice is made
    // first, before a start can arrive.
    void InitializeCallbacks() override {
        if (withoutTimer) this->InitWithoutTimer();
        if constexpr (std::is_void_v<After>) {
            _start = StartSignalHub<After>().Initialization.Subscribe(*this, [this] { this->Initialize(); });
        } else {
            // The result is ignored, so this manager starts even if the one before it failed.
            _start =
                StartSignalHub<After>().OnInitialized.Subscribe(*this, [this](bool) { this->Initialize(); });
        }
    }
    // Has to pick the same hub and signal as InitializeCallbacks, since _start came from that
    // subscription.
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

// Reports to Manager and starts on its Initialization signal. As with the managers, name and
// switch key come from Id alone, so one Id should not be registered with two managers.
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

    static void DeclareFields(engine::Fields<TestProvider>& f) {
        f("outcome", &TestProvider::outcome);
        f("withoutTimer", &TestProvider::withoutTimer);
    }

protected:
    ILNModuleParent* Parent() const override { return &Manager::Instance(); }
    // The providers have no settings of their own and use the kit's main settings.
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
        // Succeed and Fail report inside the start call, so the manager can complete in the same
        // frame.
        if (outcome != Outcome::Wait) this->InitializationComplete(outcome == Outcome::Succeed);
    }
    std::string RemoteConfigKey() const override { return SwitchKey(); }

private:
    engine::Subscription _start;
};

// Returns a value only so that it can be called in the initialiser of a variable.
template <class Module>
bool RegisterTestModule() {
    // The key is the name by which scenes refer to the component.
    engine::ComponentRegistry::Add(Module::Name(),
                                   {&engine::ComponentType::Of<Module>(), &engine::FieldsOf<Module>()});
    return true;
}

// As an inline variable it is initialised once per program, however many test files include this
// header. The && chain goes on because each call returns true. A new module type has to be added
// here before a scene can name it.
inline const bool kTestModulesRegistered =
    RegisterTestModule<TestManager<0>>() && RegisterTestModule<TestManager<1, TestManager<0>>>() &&
    RegisterTestModule<TestProvider<1>>() && RegisterTestModule<TestProvider<2>>();

}  // namespace Lumeno::Testing
