/*
 * Plays levels 4 and 5 from fresh saved data on their recordings, stepping frame by frame and
 * sampling the enemies' states and positions. Each test ends by comparing the whole list of scenes
 * visited and requiring an empty error log. The enemies exist only while their level is loaded, so
 * the loops must stop before they look one up in another scene.
 */
#include <algorithm>
#include <set>

#include "game/ai/AIBrain.h"
#include "game/ai/AttackAIState.h"
#include "game/player/Health.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

using engine::LogLevel;

// The enemy levels played from fresh saved data on their own recordings, as
// `dreadhouse --playthrough --scene "Level 4"` plays them.
class EnemyLevelsTest : public testing::LevelFlowFixture {
protected:
    // Looks the enemy up anew on each call, so no pointer is held across a scene load. The enemy
    // must exist in the current scene, because the result of the search is used directly.
    std::string StateOf(const char* enemy) {
        AI::AIStateBase* state = engine.FindObject(enemy)->GetComponent<AI::AIBrain>()->GetActiveState();
        return state ? state->TypeName() : "none";
    }
    Health& PlayerHealth() { return *Find<Health>(); }
};

TEST_F(EnemyLevelsTest,
       LevelFoursStalkerSpotsThePlayerThroughTheWallChasesItRoundAndKillsItAndTheSecondTryWins) {
    PlayFromFreshStart("Level 4");
    bool chased = false;
    bool wentRound = false;
    bool died = false;
    // The flags latch: a state or position seen in one frame counts even if it has passed by the
    // time the player dies. The eight seconds only bound a run in which no death comes.
    for (float t = 0.0f; t < 8.0f && !died; t += testing::kFrame) {
        engine.Step(testing::kFrame);
        chased = chased || StateOf("Stalker") == "AttackAIState";
        wentRound = wentRound || engine.FindObject("Stalker")->transform().position().x > 4.0f;
        died = PlayerHealth().IsDie();
    }
    ASSERT_TRUE(died);
    EXPECT_TRUE(chased);
    EXPECT_TRUE(wentRound) << "the path leads through the gap east of the divider";
    EXPECT_LT(engine::Vec3::Distance(engine.FindObject("Stalker")->transform().position(),
                                     PlayerHealth().transform().position()),
              1.3f);

    // The reload goes from "Level 4" to "Level 4", so the scene's name can't show it. The fourth
    // entry in the list does, after "Level 4", "Boot" and "Level 4".
    for (float t = 0.0f; t < 4.0f && scenes.size() < 4; t += testing::kFrame) engine.Step(testing::kFrame);
    ASSERT_EQ(scenes.size(), 4u) << "the lose screen's button reloads";
    ASSERT_TRUE(RunUntilScene("Level 5", 5.0f));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Level 4", "Boot", "Level 4", "Level 4", "Level 5"}));
    EXPECT_EQ(GameData::Instance()->LevelNumber(), 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

TEST_F(EnemyLevelsTest, LevelFiveIsCrossedBetweenAWandererAndASplinePatrol) {
    PlayFromFreshStart("Level 5");
    std::set<std::string> wanderer;
    std::set<std::string> sentry;
    float sentryStart = engine.FindObject("Sentry")->transform().position().z;
    float sentryFarthest = sentryStart;
    while (engine.ActiveSceneName() == "Level 5" && engine::Time::unscaledTime() < 12.0f) {
        engine.Step(testing::kFrame);
        // The step may have left the level or begun to, and then the enemies may no longer be
        // found, so nothing is sampled after it.
        if (engine.ActiveSceneName() != "Level 5" || engine.SceneLoadPending()) break;
        wanderer.insert(StateOf("Wanderer"));
        sentry.insert(StateOf("Sentry"));
        // The farthest point is kept because the patrol may be anywhere on its spline when the
        // level ends.
        sentryFarthest = std::max(sentryFarthest, engine.FindObject("Sentry")->transform().position().z);
        ASSERT_FALSE(PlayerHealth().IsDie());
    }
    ASSERT_TRUE(RunUntilScene("Lobby", 1.0f));
    // The sets must match exactly: both states have to occur, and a single frame in another one,
    // such as an attack, fails the test.
    EXPECT_EQ(wanderer, (std::set<std::string>{"IdleAIState", "WanderAIState"}));
    EXPECT_EQ(sentry, (std::set<std::string>{"IdlePatrolAIState", "PatrolPathAIState"}));
    EXPECT_GT(sentryFarthest - sentryStart, 2.0f) << "the sentry walks its spline";
    EXPECT_EQ(scenes, (std::vector<std::string>{"Level 5", "Boot", "Level 5", "Lobby"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

}  // namespace
}  // namespace game
