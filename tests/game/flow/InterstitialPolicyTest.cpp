/*
 * Checks when an interstitial may be shown and what a request does once ads are removed. Scripted
 * ads give fixed show times, and the cases advance time to either side of the thirty-second
 * cool-down.
 */
#include <gtest/gtest.h>

#include "game/flow/PrefsKeys.h"
#include "kit/core/LumenoSDK.h"
#include "platform/storage/Prefs.h"
#include "tests/game/flow/AdsFlowFixture.h"

namespace game::testing {
namespace {

using engine::Time;

TEST_F(AdsFlowTest, AnInterstitialIsReadyOnceLoadedThenCoolsDownThirtySecondsOfPlay) {
    Script(kInter, {.loadSeconds = 1.0f, .showSeconds = 1.0f});
    engine::testing::SceneBuilder scene;
    StartAds();
    EXPECT_TRUE(Interstitials().ShowReady());
    Interstitials().ShowInterstitial({});
    Run(2.0f);  // the ad is up and closes; paused time does not count
    EXPECT_FALSE(Interstitials().ShowReady());
    Run(27.0f);
    EXPECT_FALSE(Interstitials().ShowReady()) << "ten seconds of play apart: no second interstitial";
    // One of the first two seconds was the paused ad, so play stood at about 28 s in the check
    // above and reaches about 31.5 s with this run.
    Run(3.5f);
    EXPECT_TRUE(Interstitials().ShowReady());
}

TEST_F(AdsFlowTest, ARewardedRequestRestartsTheInterstitialCoolDownEvenWithoutTheReward) {
    StartAds();
    Script(kRewarded, {.showSeconds = 1.0f, .rewards = false});
    Rewards().ShowReward(RewardType::SkipCode, [] {});
    Run(2.0f);
    EXPECT_FALSE(Interstitials().ShowReady());
    // Longer than the cool-down by itself, so the result doesn't depend on how much of the ad's
    // time counted.
    Run(30.5f);
    EXPECT_TRUE(Interstitials().ShowReady());
}

TEST_F(AdsFlowTest, TheInterstitialsOffFlagIsLoadedButChangesNothing) {
    engine::Prefs::SetInt(PREFS_INTERSTITIALS_OFF, 1);
    StartAds();
    EXPECT_TRUE(Interstitials().Deactivated());
    EXPECT_TRUE(Interstitials().ShowReady());
}

TEST_F(AdsFlowTest, WithAdsRemovedAnInterstitialRequestResumesTheGameAtOnce) {
    StartAds();
    Lumeno::Core::LumenoSDK::RemoveAds();
    int continued = 0;
    Interstitials().ShowInterstitial([&] { ++continued; });
    // No frame is run after the request, so the callback must have been called inside it.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace game::testing
