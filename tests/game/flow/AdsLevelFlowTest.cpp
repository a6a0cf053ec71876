/*
 * Wins or skips Level 2 with the ad objects alive and checks when Level 3 loads: at once when no
 * interstitial is due, or after the ad has closed. StartLevelTwo has to run first, since it
 * readies the ads and then the level. Win calls the game's finish directly, without playing the
 * level.
 */
#include <gtest/gtest.h>

#include "game/flow/Game.h"
#include "game/flow/PrefsKeys.h"
#include "platform/storage/Prefs.h"
#include "tests/game/flow/AdsFlowFixture.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game::testing {
namespace {

using engine::Prefs;
using engine::Time;

// A real level with the boot scene's ad objects kept across scenes.
class AdsLevelFlowTest : public LevelFlowFixture {
protected:
    void StartLevelTwo() {
        AddAdObjects(engine);
        Run(2.5f);  // the kit starts and the first ads load
        StartIn("Level 2");
        ASSERT_TRUE(RunUntilScene("Level 2", 1.0f));
    }
    void Win() { Find<Game>()->FinishGood(); }
};

TEST_F(AdsLevelFlowTest, TheFirstWinEverLoadsTheNextLevelWithoutAnInterstitial) {
    StartLevelTwo();
    Win();
    EXPECT_TRUE(RunUntilScene("Level 3", 1.0f));
    EXPECT_FALSE(InterstitialManager::Instance()->IsShowing());
    EXPECT_TRUE(Prefs::HasKey(PREFS_FIRST_WIN));
}

TEST_F(AdsLevelFlowTest, ALaterWinShowsTheInterstitialAndLoadsTheNextLevelWhenItCloses) {
    // With the first-win key already stored this win counts as a later one; without it no
    // interstitial would show.
    Prefs::SetInt(PREFS_FIRST_WIN, 1);
    StartLevelTwo();
    Win();
    Run(1.0f);
    EXPECT_TRUE(InterstitialManager::Instance()->IsShowing());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(engine.ActiveSceneName(), "Level 2");
    EXPECT_TRUE(RunUntilScene("Level 3", 4.0f));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(AdsLevelFlowTest, AWinInsideTheCoolDownLoadsTheNextLevelAtOnce) {
    Prefs::SetInt(PREFS_FIRST_WIN, 1);
    StartLevelTwo();
    // Puts the front into its cool-down without showing an ad first.
    InterstitialManager::Instance()->UpdateWaitReload();
    Win();
    EXPECT_TRUE(RunUntilScene("Level 3", 1.0f));
    EXPECT_FALSE(InterstitialManager::Instance()->IsShowing());
}

TEST_F(AdsLevelFlowTest, TheRewardedSkipButtonSkipsTheLevelOnceTheAdIsWatched) {
    StartLevelTwo();
    Record(R"({"time": 0.2, "action": "button", "target": "SkipLevelButton"})");
    Run(1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(RunUntilScene("Level 3", 5.0f));
    // The stored number is 2 while the scene on screen is Level 3, so number and scene name are
    // checked apart.
    EXPECT_EQ(GameData::Instance()->LevelNumber(), 2);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace game::testing
