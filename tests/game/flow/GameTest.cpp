/*
 * Checks the level conductor on a small scene built in code from the level template: when it
 * initialises, how it counts level time, which frame rate it applies and which stored keys its
 * methods write. The scene is instantiated into the fixture's engine, and the results are read
 * back from the found Game, the engine or the preferences. The debug flag and the GameData object
 * decide together whether the scene runs at all. The cases about time, frame rate and keys
 * therefore pass debug on and no saved progress, which is enough for a running level.
 */
#include "game/flow/Game.h"

#include "game/flow/GameData.h"
#include "game/flow/PrefsKeys.h"
#include "game/player/CharacterMove.h"
#include "platform/device/Application.h"
#include "tests/game/GameTestSupport.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace game {
namespace {

// A level frame loaded outside the build's scenes, with a debug panel and, when asked, saved progress;
// `conductor` holds the level conductor's fields that a case adds.
engine::testing::SceneBuilder Scene(bool debug, bool gameData,
                                    engine::Json conductor = engine::Json::object()) {
    engine::testing::SceneBuilder scene;
    if (gameData) scene.Object(9, "GameData").With("GameData", {{"_cheats", true}});
    // This update comes after the case's own fields are in `conductor`, so it wins over a
    // `_cheats` or `_debug` passed there, while other fields go through unchanged. The 2 matches
    // the id under which the Cheats object is added below.
    conductor.update({{"_cheats", 2}, {"_debug", debug}});
    // Cheats starts inactive, so a case that finds it active knows the conductor switched it on.
    scene.FromTemplate(1, "Templates/Level", {{"Game", conductor}})
        .Object(2, "Cheats", {{"active", false}})
        .Object(3, "Start", {{"position", {2, 0, 5}}})
        .With("StartLevel");
    return scene;
}

// The four rows below cover each combination of the two inputs: `initialised` is `debug ||
// gameData`, and `cheatsShown` is `gameData && !debug`.
struct DebugCase {
    const char* name;
    bool debug;
    bool gameData;
    bool initialised;
    bool cheatsShown;
};

class GameConductorTest : public testing::GameTest {};

class GameDebugTest : public testing::GameTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(GameDebugTest, RunsWithoutSavedProgressOnlyInDebugAndShowsThePanelOnlyOutsideIt) {
    const DebugCase& c = GetParam();
    auto roots = Scene(c.debug, c.gameData).Instantiate(engine, c.name);
    EXPECT_EQ(engine.FindObjectOfType<CharacterMove>(true)->IsActive(), c.initialised);
    EXPECT_EQ(engine.SceneLoadPending(), !c.initialised) << "a scene that cannot run goes to the boot scene";
    EXPECT_EQ(testing::FindByName(roots, "Cheats")->activeSelf(), c.cheatsShown);
    if (c.initialised) {
        // the character stands at the start, turned as it was placed
        EXPECT_EQ(testing::FindByName(roots, "Player")->transform().position(), (engine::Vec3{2, 0, 5}));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, GameDebugTest,
                         ::testing::Values(DebugCase{"DebugWithoutData", true, false, true, false},
                                           DebugCase{"DebugWithCheats", true, true, true, false},
                                           DebugCase{"PlayWithCheats", false, true, true, true},
                                           DebugCase{"PlayWithoutData", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameConductorTest, LevelTimeCountsWholeSecondsOfGameTimeSinceTheLevelStarted) {
    // Time passes before the level exists, so a count taken from the engine's start would read 2
    // in the first check instead of 0.
    Run(2.5f);
    Scene(true, false).Instantiate(engine, "level");
    Game& game = *engine.FindObjectOfType<Game>();
    EXPECT_EQ(game.GetTimeLevel(), 0);
    Run(1.9f);
    // 1.9 s must read as 1, which rules out rounding; the next run brings the level to 2.1 s and
    // the count to 2.
    EXPECT_EQ(game.GetTimeLevel(), 1);
    Run(0.2f);
    EXPECT_EQ(game.GetTimeLevel(), 2);
}

TEST_F(GameConductorTest, AppliesItsTargetFrameRateOnlyWhenAboveZero) {
    for (int rate : {-1, 0, 30}) {
        // Reset in each round, so that -1 after the load means the conductor left the rate alone
        // and not that an earlier round's value survived.
        engine::Application::SetTargetFrameRate(-1);
        Scene(true, false, {{"_targetFramerate", rate}}).Instantiate(engine, "level");
        EXPECT_EQ(engine::Application::targetFrameRate(), rate > 0 ? rate : -1) << rate;
    }
    engine::Application::SetTargetFrameRate(-1);
}

TEST_F(GameConductorTest, TheModeButtonsAndNextLevelStoreTheirKeys) {
    Scene(true, false).Instantiate(engine, "level");
    Game& game = *engine.FindObjectOfType<Game>();
    game.SetCreative();
    EXPECT_EQ(engine::Prefs::GetString(PREFS_GAME_MODE), GAME_MODE_CREATIVE);
    game.SetGame();
    EXPECT_EQ(engine::Prefs::GetString(PREFS_GAME_MODE), GAME_MODE_GAME);
    game.NextLevel();
    EXPECT_EQ(engine::Prefs::GetInt(PREFS_LEVEL_INDEX), 2);
    game.NextLevel();
    EXPECT_EQ(engine::Prefs::GetInt(PREFS_LEVEL_INDEX), 3);
}

}  // namespace
}  // namespace game
