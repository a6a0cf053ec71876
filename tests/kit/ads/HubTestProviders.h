// Providers for the three hubs that ship none: each writes what reached it into
// `calls` and lets a test raise its reports. Scenes name them by their module names.
#pragma once

#include <string>
#include <vector>

#include "kit/ads/LNAudioAdsAbstract.h"
#include "kit/ads/LNCrosspromoAbstract.h"
#include "kit/ads/LNIGAdAbstract.h"
#include "kit/core/LNMainSettings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Lumeno::Testing {

// The public using declarations make the base's report methods callable from a test, which can
// then act as the ad network and raise them at a chosen moment.
class TestAudioAdsProvider final : public AudioAds::LNAudioAdsAbstract<TestAudioAdsProvider> {
public:
    static std::string Name() { return "TestAudioAdsProvider"; }
    std::string ModuleName() const override { return Name(); }

    int configValue = 0;
    std::vector<std::string> calls;

    using LNAudioAdsAbstract::RewardedCompleted;
    using LNAudioAdsAbstract::RewardedPlayed;
    using LNAudioAdsAbstract::SkippableCompleted;
    using LNAudioAdsAbstract::SkippablePlayed;

    // Binds the scene key "configValue" to the member, so a scene can set the number that
    // ConfigValue hands to the base.
    static void DeclareFields(engine::Fields<TestAudioAdsProvider>& f) {
        f("configValue", &TestAudioAdsProvider::configValue);
    }

protected:
    const Core::ILNModuleSettings& Settings() const override { return Core::LNMainSettings::settings(); }
    engine::Color LogColor() const override { return engine::Color::Yellow(); }
    // Derived from the module name, which gives "TestAudioAdsProviderEnabled".
    std::string RemoteConfigKey() const override { return Name() + "Enabled"; }
    int ConfigValue() const override { return configValue; }
    void PlaySkippableAd(bool useImage, float skipCountdown) override {
        // std::to_string turns the bool into 1 or 0 and prints the float with six decimals, so an
        // image request with a countdown of 3 is recorded as "skippable 1 3.000000".
        calls.push_back("skippable " + std::to_string(useImage) + " " + std::to_string(skipCountdown));
    }
    void PlayRewardedAd(bool useImage) override { calls.push_back("rewarded " + std::to_string(useImage)); }
    // Recorded before success is reported, so "init" stands ahead of any call that the completion
    // itself sets off.
    void Init() override {
        calls.push_back("init");
        InitializationComplete(true);
    }
    void StopPlayingAd() override { calls.push_back("stop"); }
};

// Keeps no list of calls: its effects are observed through the hubs' events and the analytics. It
// reports success straight from InitializeModule, with no waiting.
class TestInGameAdsProvider final : public InGameAds::LNIGAdAbstract<TestInGameAdsProvider> {
public:
    static std::string Name() { return "TestInGameAdsProvider"; }
    std::string ModuleName() const override { return Name(); }

    static void DeclareFields(engine::Fields<TestInGameAdsProvider>&) {}

protected:
    const Core::ILNModuleSettings& Settings() const override { return Core::LNMainSettings::settings(); }
    engine::Color LogColor() const override { return engine::Color::Yellow(); }
    std::string RemoteConfigKey() const override { return Name() + "Enabled"; }
    void InitializeModule() override { InitializationComplete(true); }
};

class TestCrosspromoProvider final : public Crosspromo::LNCrosspromoAbstract<TestCrosspromoProvider> {
public:
    static std::string Name() { return "TestCrosspromoProvider"; }
    std::string ModuleName() const override { return Name(); }

    std::vector<std::string> calls;

    static void DeclareFields(engine::Fields<TestCrosspromoProvider>&) {}

protected:
    const Core::ILNModuleSettings& Settings() const override { return Core::LNMainSettings::settings(); }
    engine::Color LogColor() const override { return engine::Color::Yellow(); }
    std::string RemoteConfigKey() const override { return Name() + "Enabled"; }
    void InitializeModule() override { InitializationComplete(true); }
    void Close() override { calls.push_back("close"); }
    // Recorded as "completed 1" for success and "completed 0" for failure.
    void Completed(bool success) override { calls.push_back("completed " + std::to_string(success)); }
    void Play() override { calls.push_back("play"); }
};

// Registers the type under the name it reports itself, which is the name a scene must use for it.
// The constant true result exists so that the call can serve in a variable's initialiser.
template <class Module>
bool RegisterHubProvider() {
    engine::ComponentRegistry::Add(Module::Name(),
                                   {&engine::ComponentType::Of<Module>(), &engine::FieldsOf<Module>()});
    return true;
}

// The registrations run as a side effect of initialising this constant. Being inline, it is one
// variable however many sources include the header, so the providers are registered once per
// program. The && chain would stop at a false, but RegisterHubProvider returns true, so all three
// run.
inline const bool kHubProvidersRegistered = RegisterHubProvider<TestAudioAdsProvider>() &&
                                            RegisterHubProvider<TestInGameAdsProvider>() &&
                                            RegisterHubProvider<TestCrosspromoProvider>();

}  // namespace Lumeno::Testing
