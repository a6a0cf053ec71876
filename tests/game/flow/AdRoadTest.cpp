/*
 * Plays scripted ads through the interstitial and rewards fronts and checks that the pause, the
 * end event and the caller's continuation stay in step. Script sets how an ad unit behaves,
 * StartAds wakes the ad objects, and Run advances the clock on which the ad's display, closing and
 * time-out take place. The parameterized table covers the ordinary outcomes, while the separate
 * tests cover an ad that never closes, a repeated reward and the on-screen overlay.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/core/LumenoSDK.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/game/flow/AdsFlowFixture.h"

namespace game::testing {
namespace {

using clientkits::AdUnitBehaviour;
using engine::Time;

// One ad the game asks for, from the front through the kit to the stand-in and back.
struct RoadCase {
    const char* name;
    bool rewarded;
    AdUnitBehaviour behaviour;
    float pausedFor;  // unscaled seconds the game stays at time scale 0
    int continued;    // times the continuation (or the reward) ran
};

class AdRoadTest : public AdsFlowTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(AdRoadTest, TheGamePausesWhileTheAdIsUpAndResumesOnceWhateverHappens) {
    const RoadCase& c = GetParam();
    // The behaviour is scripted before StartAds because that call also loads the first ads; with
    // fill set to false later, an ad could already be loaded.
    Script(c.rewarded ? kRewarded : kInter, c.behaviour);
    StartAds();
    int continued = 0, ended = 0;
    (c.rewarded ? Rewards().onEnd : Interstitials().onEnd).Subscribe([&] { ++ended; });
    if (c.rewarded) {
        Rewards().ShowReward(RewardType::SkipLevel, [&] { ++continued; });
    } else {
        Interstitials().ShowInterstitial([&] { ++continued; });
    }
    // The pause is sampled half a second before its expected end and again half a second after it:
    // for 3.1 the clock runs 2.6 s and expects 0, then runs 1.0 s more to 3.6 s and expects 1.
    // Cases with 0 skip the first sample.
    if (c.pausedFor > 0.5f) {
        Run(c.pausedFor - 0.5f);
        EXPECT_EQ(Time::timeScale(), 0.0f) << "paused while the ad is up";
    }
    Run(c.pausedFor > 0.5f ? 1.0f : 0.5f);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "resumed";
    // Ten more seconds give a late or doubled callback time to show up in the counters.
    Run(10.0f);
    EXPECT_EQ(continued, c.continued);
    // An interstitial ends once whatever the outcome, but the rewards front raises onEnd only when
    // the reward was earned, so a rewarded ad closed early expects 0.
    EXPECT_EQ(ended, c.rewarded ? c.continued : 1);
    EXPECT_FALSE(c.rewarded ? Rewards().IsShowing() : Interstitials().IsShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdRoadTest,
    ::testing::Values(
        // The stand-in displays 0.1 s after the show and closes after showSeconds more.
        RoadCase{"InterstitialClosed", false, {.showSeconds = 3.0f}, 3.1f, 1},
        RoadCase{"InterstitialDisplayFails", false, {.displayFails = true}, 0.0f, 1},
        RoadCase{"InterstitialShowThrows", false, {.showThrows = true}, 0.0f, 1},
        RoadCase{"InterstitialNothingLoaded", false, {.fill = false}, 0.0f, 1},
        RoadCase{"RewardEarned", true, {.showSeconds = 3.0f}, 3.1f, 1},
        RoadCase{"RewardedClosedEarly", true, {.showSeconds = 3.0f, .rewards = false}, 3.1f, 0},
        RoadCase{"RewardedDisplayFails", true, {.displayFails = true}, 0.0f, 0},
        RoadCase{"RewardedShowThrows", true, {.showThrows = true}, 0.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFlowTest, AnAdThatNeverAnswersLeavesTheGamePausedForTwoMinutesAtMost) {
    StartAds();
    Script(kInter, {.showSeconds = -1.0f});
    Script(kRewarded, {.showSeconds = -1.0f});
    int continued = 0;
    Interstitials().ShowInterstitial([&] { ++continued; });
    Run(119.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // 119 s plus 1.5 s makes 120.5 s, just past the two-minute limit.
    Run(1.5f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "never closed"));

    // The timed-out interstitial is still up in the network, so it is closed before the rewarded
    // ad is asked for.
    clientkits::AdNetworkKit::Get().CloseShownAd();
    Run(3.0f);
    Rewards().ShowReward(RewardType::BuyCross, [&] { ++continued; });
    Run(121.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(continued, 1) << "a rewarded ad that never answers gives no reward";
}

TEST_F(AdsFlowTest, ARewardOutsideARequestAppliesNothing) {
    StartAds();
    Script(kRewarded, {.showSeconds = 1.0f});
    int applied = 0;
    Rewards().ShowReward(RewardType::SkipLevel, [&] { ++applied; });
    Run(2.0f);
    // The same reward reported again, as a debug tool might.
    Lumeno::Mediation::LNMediation::Callbacks().OnRewardedAdRewardReceived.Raise({});
    EXPECT_EQ(applied, 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

engine::GameObject* OverlayPart(engine::Engine& world, std::string_view name) {
    engine::GameObject* overlay = world.FindObject("AdOverlay");
    if (!overlay) return nullptr;
    return FindByName({overlay}, name);
}

TEST_F(AdsFlowTest, AShownAdIsAnOverlayWithACountdownWhoseCloseButtonEndsIt) {
    Script(kInter, {.showSeconds = 10.0f});
    StartAds();
    int continued = 0;
    Interstitials().ShowInterstitial([&] { ++continued; });
    Run(2.0f);
    ASSERT_NE(OverlayPart(engine, "Countdown"), nullptr);
    // The ad appears 0.1 s after the show, so 1.9 s of its 10 have passed and 8.1 s remain; the
    // label rounds this up to 9.
    EXPECT_EQ(OverlayPart(engine, "Countdown")->GetComponent<engine::Text>()->text(), "Closes in 9 s");
    OverlayPart(engine, "Close")->GetComponent<engine::Button>()->Click();
    Run(0.5f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(engine.FindObject("AdOverlay"), nullptr);
}

}  // namespace
}  // namespace game::testing
