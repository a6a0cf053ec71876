/*
 * Clicks reward buttons, lets the ads run in simulated time and checks what the player gets. A
 * bought cross passes through a saved preference to Health, which uses it up on a lethal hit,
 * after which the button returns unless the cross is once-only. CrossRewardTest builds the small
 * level these steps need, and its tests start the ads before building it. The last test leaves the
 * ads out altogether.
 */
#include <gtest/gtest.h>

#include "game/flow/BuyCrossReward.h"
#include "game/flow/PrefsKeys.h"
#include "game/flow/SkipLevelReward.h"
#include "game/player/Health.h"
#include "platform/storage/Prefs.h"
#include "tests/game/flow/AdsFlowFixture.h"

namespace game::testing {
namespace {

using engine::Prefs;

// A cross button with its hidden button, sphere and cross, and the player's health.
class CrossRewardTest : public AdsFlowTest {
protected:
    // A test that begins with a bought cross has to save it in Prefs before this call, because
    // Health and the cross are both initialised here. The numbers 3 and 4 refer to the ids of the
    // sphere and the cross model below.
    void BuildLevel(bool once = false) {
        engine::testing::SceneBuilder scene;
        scene.Object(1, "Cross")
            .With("BuyCrossReward", {{"_rewardType", "BuyCross"},
                                     {"_once", once},
                                     {"_delayReset", 2.0},
                                     {"_sphere", 3},
                                     {"_cross", 4}});
        scene.Object(2, "CrossButton", {{"parent", 1}, {"active", false}}).With("Button");
        scene.Object(3, "Sphere", {{"active", false}}).Object(4, "CrossModel", {{"active", false}});
        scene.Object(5, "Player").With("Health", {{"_regenHealth", 0.0}});
        roots = scene.Instantiate(engine, "level");
        cross = engine.FindObjectOfType<BuyCrossReward>(true);
        health = engine.FindObjectOfType<Health>(true);
        health->Init({});
        health->SetCrossReward(cross);
        cross->Init();
    }
    // Looks at the object's own active flag, and needs a name that exists in the level, since the
    // result of the search is used unchecked.
    bool Shown(const char* name) const { return FindByName(roots, name)->activeSelf(); }

    std::vector<engine::GameObject*> roots;
    BuyCrossReward* cross = nullptr;
    Health* health = nullptr;
};

TEST_F(CrossRewardTest, TheButtonShowsOnceAdsAreReadyAndBuyingTheCrossShieldsOneLethalHit) {
    StartAds();
    BuildLevel();
    EXPECT_TRUE(Shown("CrossButton"));
    cross->Button()->Click();
    Run(4.0f);  // the rewarded ad plays to its end
    EXPECT_EQ(Prefs::GetInt(PREFS_SHIELD_BOUGHT), 1);
    EXPECT_TRUE(Shown("Sphere") && Shown("CrossModel"));
    EXPECT_FALSE(Shown("CrossButton"));

    health->Damaged(1000.0f);
    EXPECT_FALSE(health->IsDie());
    EXPECT_FALSE(Shown("Sphere") || Shown("CrossModel"));
    EXPECT_EQ(Prefs::GetInt(PREFS_SHIELD_BOUGHT), 0);
    // The reset delay is 2 s: the button is still hidden after 1.5 s and is back by 2.5 s.
    Run(1.5f);
    EXPECT_FALSE(Shown("CrossButton"));
    Run(1.0f);
    EXPECT_TRUE(Shown("CrossButton")) << "back after its delay";
    // The same damage kills this time, which shows that the shield covered one hit only.
    health->Damaged(1000.0f);
    EXPECT_TRUE(health->IsDie());
}

TEST_F(CrossRewardTest, ABoughtCrossShieldsTheNextLevelFromItsStartAndKeepsItsButtonHidden) {
    Prefs::SetInt(PREFS_SHIELD_BOUGHT, 1);
    StartAds();
    BuildLevel(true);
    EXPECT_TRUE(health->IsImmortal());
    EXPECT_FALSE(Shown("CrossButton"));
    health->Damaged(1000.0f);
    // Well past the 2 s delay after which a repeatable cross would show its button again.
    Run(5.0f);
    EXPECT_FALSE(Shown("CrossButton")) << "a once-only cross does not come back";
}

TEST_F(CrossRewardTest, ClosingTheAdEarlyBuysNothing) {
    // The ad closes after 1 s without granting its reward, so the 3 s run below covers the whole
    // showing.
    Script(kRewarded, {.showSeconds = 1.0f, .rewards = false});
    StartAds();
    BuildLevel();
    cross->Button()->Click();
    Run(3.0f);
    EXPECT_FALSE(health->IsImmortal());
    // Tests for the key itself, so even a stored zero would fail here.
    EXPECT_FALSE(Prefs::HasKey(PREFS_SHIELD_BOUGHT));
    EXPECT_TRUE(Shown("CrossButton"));
}

// StartAds() is not called here, so the click finds no running ads to turn to. The button stays
// hidden and onApply is never raised.
TEST_F(AdsFlowTest, ARewardButtonWithoutTheRewardsFrontDoesNothingOnClick) {
    engine::testing::SceneBuilder scene;
    scene.Object(1, "Skip").With("SkipLevelReward", {{"_rewardType", "SkipLevel"}});
    scene.Object(2, "SkipButton", {{"parent", 1}, {"active", false}}).With("Button");
    auto roots = scene.Instantiate(engine, "level");
    auto* skip = engine.FindObjectOfType<SkipLevelReward>(true);
    skip->Init();
    int applied = 0;
    skip->onApply.Subscribe([&] { ++applied; });
    skip->Button()->Click();
    Run(5.0f);
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(FindByName(roots, "SkipButton")->activeSelf());
}

}  // namespace
}  // namespace game::testing
