// The run-long ad objects of the boot scene (the kit's root and remote
// configuration, the mediation manager, the network module, and the game's
// interstitial and rewards fronts) over the ad network stand-in.
#pragma once

#include <string>

#include "game/flow/InterstitialManager.h"
#include "game/flow/RewardsManager.h"
#include "kit/ads/LNMediation.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "platform/engine/Time.h"
#include "tests/game/GameTestSupport.h"
#include "tests/kit/support/ModuleScene.h"

namespace game::testing {

// The boot scene's run-long ad objects, waking together.
inline void AddAdObjects(engine::Engine& world) {
    Lumeno::Testing::ModuleScene()
        .Add("LNMediationManager")
        .Add("LNMax")
        .Add("InterstitialManager")
        .Add("RewardsManager")
        .Instantiate(world);
}

class AdsFlowTest : public GameTest {
protected:
    static constexpr const char* kInter = "dh-inter-android";
    static constexpr const char* kRewarded = "dh-rewarded-android";

    ~AdsFlowTest() override { engine::Time::SetTimeScale(1.0f); }

    // The ad objects wake, the kit starts and the first ads load.
    void StartAds() {
        AddAdObjects(engine);
        Run(2.5f);
    }
    static void Script(const std::string& unitId, clientkits::AdUnitBehaviour behaviour) {
        behaviour.unitId = unitId;
        clientkits::AdNetworkKit::Get().Script(std::move(behaviour));
    }
    static InterstitialManager& Interstitials() { return *InterstitialManager::Instance(); }
    static RewardsManager& Rewards() { return *RewardsManager::Instance(); }
};

}  // namespace game::testing
