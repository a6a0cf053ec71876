/*
 * Drives the real scenes through starting, dying, winning, skipping, resuming and quitting, and
 * checks which scene ends up active, which screens are shown and what the store holds. Input comes
 * from recorded events or from direct calls on the found Game. StartIn puts the saved progress in
 * place before it loads a scene; cases that call LoadScene themselves exercise the way through
 * Boot. Where a delay matters, one check falls just before the expected moment and another just
 * after it, so changing a delay in the game means moving both.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "game/flow/Game.h"
#include "game/flow/LevelNames.h"
#include "game/flow/PrefsKeys.h"
#include "game/player/Character.h"
#include "game/player/CharacterMove.h"
#include "game/player/Health.h"
#include "game/ui/LevelMarkers.h"
#include "platform/motion/Tweens.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Text.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Prefs;

class LevelFlowTest : public testing::LevelFlowFixture {
protected:
    // A reload leaves the active scene's name as it was; only this count of finished loads tells
    // it from a scene that simply stayed.
    int Loads(const std::string& scene) const {
        return static_cast<int>(std::count(scenes.begin(), scenes.end(), scene));
    }
    // A marker that is missing counts as not shown, and so does one under a hidden parent.
    bool Shown(engine::Component* marker) const { return marker && marker->gameObject().activeInHierarchy(); }
};

struct ShortcutCase {
    const char* scene;
    const char* hint;  // what the blocked way shows; empty: no hint
};

class ShortcutTest : public testing::LevelFlowFixture, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutTest, WalkingStraightForTheExitDoesNotWinTheLevel) {
    Record(R"({"time": 0.2, "joystick": [0, 1]})");
    StartIn(GetParam().scene);
    Run(12.0f);
    EXPECT_EQ(engine.ActiveSceneName(), GetParam().scene);
    // One load in total: a player who died on the way and had the level reloaded would pass the
    // name check above but not this one.
    EXPECT_EQ(scenes.size(), 1u);
    auto* hintText = engine.FindObject("HintText");
    // A scene without a HintText object reads as an empty string, which is what Level 3 expects.
    EXPECT_EQ(hintText ? hintText->GetComponent<engine::Text>()->text() : std::string(), GetParam().hint);
}

// The name generator drops the six characters of "Level ", so "Level 2" becomes the suffix "2";
// the space would not be allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Levels, ShortcutTest,
    ::testing::Values(ShortcutCase{"Level 1", "The door is locked. There must be a key somewhere."},
                      ShortcutCase{"Level 2", "It is too dark to go on without a light."},
                      ShortcutCase{"Level 3", ""}),
    [](const auto& info) { return std::string(info.param.scene).substr(6); });

// A null `saved` leaves the key out of the store altogether, which is the state of a first start.
struct ResumeCase {
    const char* saved;
    const char* loaded;
};

class BootResumeTest : public testing::LevelFlowFixture, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(BootResumeTest, WaitsFourSecondsThenLoadsTheSavedSceneWhenThisBuildHasIt) {
    if (GetParam().saved) Prefs::SetString(PREFS_RESUME_SCENE, GetParam().saved);
    engine.LoadScene("Boot");
    Run(3.95f);
    EXPECT_EQ(engine.ActiveSceneName(), "Boot");
    // The two runs put the checks at 3.95 s and 4.05 s, on either side of the four-second wait.
    Run(0.1f);
    EXPECT_EQ(engine.ActiveSceneName(), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(SavedScenes, BootResumeTest,
                         ::testing::Values(ResumeCase{nullptr, "Level 1"}, ResumeCase{"Level 3", "Level 3"},
                                           ResumeCase{"Lobby", "Lobby"}, ResumeCase{"Level 21", "Level 1"}));

TEST_F(LevelFlowTest, ASceneWithoutSavedProgressGoesToBootWhichBringsItBack) {
    engine.LoadScene("Level 2");
    engine.Step(testing::kFrame);
    EXPECT_FALSE(Find<CharacterMove>()->IsActive()) << "nothing of the scene is initialised";
    // The name has to be stored before Boot takes over, since Boot picks the scene to load from
    // this key.
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Level 2");
    ASSERT_TRUE(RunUntilScene("Boot", 0.1f));
    ASSERT_TRUE(RunUntilScene("Level 2", 4.2f));
    EXPECT_TRUE(Find<CharacterMove>()->IsActive());
    // The first "Level 2" is the load that gave up and the second the one that ran. Comparing the
    // whole list also rules out a further reload.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Level 2", "Boot", "Level 2"}));
}

TEST_F(LevelFlowTest, DeathShowsTheLoseScreenAfterASecondAndItsButtonReloadsBehindTheCurtain) {
    StartIn("Level 1");
    Record(R"({"time": 0.5, "action": "button", "target": "DebugDie"},
              {"time": 2.0, "action": "button", "target": "LoseReload"})");
    Run(0.5f);
    ASSERT_TRUE(Find<Health>()->IsDie());
    // Death comes at 0.5 s, so the lose screen is due at 1.5 s; the checks fall at 1.45 s and 1.55
    // s.
    Run(0.95f);
    EXPECT_FALSE(Shown(Find<LoseUI>()));
    EXPECT_TRUE(Shown(Find<GameUI>()));
    Run(0.1f);
    EXPECT_TRUE(Shown(Find<LoseUI>()));
    EXPECT_FALSE(Shown(Find<GameUI>()));

    Run(0.5f);  // the reload button at 2.0 s
    EXPECT_FALSE(Shown(Find<LoseUI>()));
    EXPECT_FALSE(Shown(Find<Curtain>()));
    // The button is pressed at 2.0 s. The curtain is due half a second later and is checked at
    // 2.45 s and 2.55 s; the load is due a full second after the press and is checked at 2.95 s
    // and 3.05 s.
    Run(0.4f);
    EXPECT_FALSE(Shown(Find<Curtain>()));
    Run(0.1f);
    EXPECT_TRUE(Shown(Find<Curtain>()));
    EXPECT_EQ(Loads("Level 1"), 1);
    Run(0.4f);
    EXPECT_EQ(Loads("Level 1"), 1);
    Run(0.1f);
    EXPECT_EQ(Loads("Level 1"), 2);
    EXPECT_FALSE(Shown(Find<Curtain>())) << "the reloaded scene starts uncovered";
    EXPECT_FALSE(Find<Health>()->IsDie());
}

TEST_F(LevelFlowTest, ASecondLoseFlowInTheSameSceneStillReloadsOnce) {
    StartIn("Level 1");
    Find<Game>()->DebugFinishBad();
    Find<Game>()->DebugFinishBad();
    // Long enough for the lose screen, which comes a second after the flow starts, to be up before
    // its button is pressed.
    Run(1.1f);
    Record(R"({"time": 0, "action": "button", "target": "LoseReload"})");
    Run(1.2f);
    EXPECT_EQ(Loads("Level 1"), 2);
    // A second reload left over from the doubled flow would come late, so another 1.2 s pass
    // before the count is checked again.
    Run(1.2f);
    EXPECT_EQ(Loads("Level 1"), 2);
}

TEST_F(LevelFlowTest, TheAlwaysAvailableReloadReloadsAtOnceWithoutTheCurtain) {
    StartIn("Level 2");
    Record(R"({"time": 0.3, "action": "button", "target": "Reload"})");
    Run(0.28f);
    EXPECT_EQ(Loads("Level 2"), 1);
    // The press falls within these few frames. The curtain is checked before each step, so one
    // that appeared for a single frame ahead of the load would be noticed, and the load has to
    // arrive without the one-second wait of the lose screen.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(Shown(Find<Curtain>()));
        engine.Step(testing::kFrame);
    }
    EXPECT_EQ(Loads("Level 2"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Holds a pointer to a Game method, so that the same test body can start either the winning or the
// losing flow.
struct FlowEnd {
    const char* name;
    void (Game::*start)();
};

class FlowFreezesMovementTest : public testing::LevelFlowFixture,
                                public ::testing::WithParamInterface<FlowEnd> {};

TEST_P(FlowFreezesMovementTest, KillsTheFactorTweenAndResetsTheJoystickWithoutStartingTheFallOff) {
    Record(R"({"time": 0, "joystick": [0, 1]})");
    StartIn("Level 1");
    Run(0.4f);
    auto& move = *Find<CharacterMove>();
    auto& joystick = *Find<engine::FloatingJoystick>();
    ASSERT_EQ(move.Factor(), 1.0f) << "walking at full factor";
    (Find<Game>()->*GetParam().start)();
    // Bounded to 60 frames: a flow that leaves the joystick visible fails at the assertion below
    // instead of looping forever.
    for (int frame = 0; frame < 60 && joystick.gameObject().activeSelf(); ++frame)
        engine.Step(testing::kFrame);
    ASSERT_FALSE(joystick.gameObject().activeSelf()) << "the flow hides the joystick";
    EXPECT_EQ(move.Factor(), 1.0f);
    // Comes last because it also ends whatever tweens it counts. Zero means that nothing was still
    // running once the joystick had been reset.
    EXPECT_EQ(engine::Tweens::KillAll(), 0)
        << "the reset raised a release whose fall-off tween outlived the kill-all";
}

INSTANTIATE_TEST_SUITE_P(WinAndLose, FlowFreezesMovementTest,
                         ::testing::Values(FlowEnd{"Win", &Game::FinishGood},
                                           FlowEnd{"Lose", &Game::DebugFinishBad}),
                         [](const auto& info) { return std::string(info.param.name); });

class WinTest : public testing::LevelFlowFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(WinTest, LoadsTheNextSceneWithoutAnInterstitialFront) {
    const bool wonBefore = GetParam();
    if (wonBefore) Prefs::SetInt(PREFS_FIRST_WIN, 1);
    StartIn("Level 5");
    Find<Game>()->FinishGood();
    Run(0.5f);
    EXPECT_EQ(engine.ActiveSceneName(), "Level 5");
    // The win loads the next scene between 0.5 s and 0.6 s after the call, in the first win and in
    // later ones alike.
    Run(0.1f);
    EXPECT_EQ(engine.ActiveSceneName(), "Lobby");
    EXPECT_TRUE(Prefs::HasKey(PREFS_FIRST_WIN));
    EXPECT_EQ(Prefs::GetInt(PREFS_LEVEL_NUMBER), 5);
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Lobby");
}

INSTANTIATE_TEST_SUITE_P(FirstAndLater, WinTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LaterWin" : "FirstWin"; });

TEST_F(LevelFlowTest, EndlessModeDrawsTheBuiltLevelsOfThreeToTwentyAndSavesTheDraw) {
    StartIn("Level 2");
    Game& game = *Find<Game>();
    std::map<int, int> seen;
    // No frame is stepped inside the loop, so the requested scenes don't load and Level 2 keeps
    // running through all 300 draws.
    for (int i = 0; i < 300; ++i) {
        game.LoadRandomLevel();
        ++seen[ParseNamberLevel(game.NextLevelScene())];
    }
    std::set<int> built;
    // Boot and the lobby parse to 0 and drop out of the range together with levels 1 and 2.
    for (const std::string& scene : engine.BuildList())
        if (const int number = ParseNamberLevel(scene); number >= 3 && number <= 20) built.insert(number);
    ASSERT_GE(built.size(), 2u);
    // Has to run before the loop below, because `seen[level]` inserts a zero entry for a level
    // that was not drawn and would change the size.
    EXPECT_EQ(seen.size(), built.size()) << "every built level of the range is drawn, and no other";
    // Each level must come up more than half as often as an even spread would give. With 10 built
    // levels the even share is 30, so 15 draws fail and 16 pass.
    for (int level : built) EXPECT_GT(seen[level], 300 / static_cast<int>(built.size()) / 2) << level;

    Prefs::SetInt(PREFS_ENDLESS_MODE, 1);
    game.SkipLevel();
    std::string drawn = game.NextLevelScene();
    int level = ParseNamberLevel(drawn);
    EXPECT_TRUE(built.contains(level)) << drawn << ": the skip took the random draw";
    // Skipping Level 2 counts it as completed, although the next scene was drawn at random.
    EXPECT_EQ(Prefs::GetInt(PREFS_LEVEL_NUMBER), 2);
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Level 2") << "not saved before it has loaded";
    // One step loads the scene asked for last; the requests left by the loop above have no effect.
    engine.Step(testing::kFrame);
    EXPECT_EQ(engine.ActiveSceneName(), drawn);
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), drawn);
}

TEST_F(LevelFlowTest, EndlessModeWithNoBuiltLevelInTheRangeSaysSoAndStays) {
    StartIn("Level 2");
    // Replaced after the scene has started. The two named scenes have no number and both levels
    // lie below 3, so there is nothing to draw from.
    engine.SetBuildList({"Boot", "Lobby", "Level 1", "Level 2"});
    Find<Game>()->LoadRandomLevel();
    engine.Step(testing::kFrame);
    EXPECT_EQ(engine.ActiveSceneName(), "Level 2");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No random level to load"));
}

// The build's content with level 3's file broken.
class BrokenLevelTest : public testing::LevelFlowFixture {
protected:
    // The content root is shared state outside the engine, so the old path is kept first and the
    // destructor puts it back for the tests that follow.
    BrokenLevelTest() : previousContent(engine::Content::Root()) {
        std::filesystem::copy(previousContent, folder / "content", std::filesystem::copy_options::recursive);
        // The text stops inside a string, so it can't be parsed. The build list still names the
        // level, which makes the failure happen while loading and not while looking the scene up.
        std::ofstream(folder / "content/Scenes/Level 3.json") << R"({"objects": [{"id": 1, "name": "Half)";
        engine::Content::SetRoot(folder / "content");
    }
    ~BrokenLevelTest() override { engine::Content::SetRoot(previousContent); }

    std::filesystem::path previousContent;
};

TEST_F(BrokenLevelTest, AWinIntoALevelThatFailsToLoadLeavesTheResumeSceneWhereItWas) {
    StartIn("Level 2");
    ASSERT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Level 2");
    Find<Game>()->FinishGood();
    // Past the 0.6 s within which a win loads its next scene, so the load has been tried and has
    // failed by now.
    Run(1.0f);
    ASSERT_EQ(engine.ActiveSceneName(), "Level 2") << "the running scene stays";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level 3"));
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Level 2");
}

TEST_F(BrokenLevelTest, TheBootFallsBackToTheFirstSceneWhenTheSavedSceneFailsToLoad) {
    Prefs::SetString(PREFS_RESUME_SCENE, "Level 3");
    engine.LoadScene("Boot");
    ASSERT_TRUE(RunUntilScene("Level 1", 4.2f)) << "stuck in " << engine.ActiveSceneName();
    // The failed attempt at Level 3 leaves no entry, since only finished loads are recorded.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Boot", "Level 1"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The saved scene 'Level 3' failed to load"));
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Level 1");
}

TEST_F(LevelFlowTest, QuittingDuringALevelEndsCleanlyWithTheProgressKept) {
    StartIn("Level 2");
    Run(1.0f);
    engine.NotifyQuit();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Level 2");
}

TEST_F(LevelFlowTest, TheDebugWinRaisesTheLevelNumberAndLoadsNothing) {
    StartIn("Level 2");
    Find<Game>()->DebugFinishGood();
    // Far longer than an ordinary win needs to load its next scene, so a load that was merely
    // delayed would show up.
    Run(2.0f);
    EXPECT_EQ(GameData::Instance()->LevelNumber(), 2);
    EXPECT_EQ(engine.ActiveSceneName(), "Level 2");
    EXPECT_EQ(Loads("Level 2"), 1);
}

TEST_F(LevelFlowTest, TheLobbyIsConductedLikeALevelAndItsPlayerWalksOnTheController) {
    Record(R"({"time": 0, "joystick": [1, 0]})");
    StartIn("Lobby");
    Game& game = *Find<Game>();
    EXPECT_TRUE(game.IsLobby());
    EXPECT_EQ(game.LevelNumber(), 0);
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Lobby");
    Run(1.0f);
    EXPECT_GT(Find<Character>()->transform().position().x, 2.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace game
