// Level 13 played from fresh saved data on its own recording: the warden keeps
// to its cell until the cut-scene lifts the bars, then chases the player to the exit.
#include <algorithm>

#include "game/ai/AIBrain.h"
#include "game/ai/AttackAIState.h"
#include "game/ai/WaitAIState.h"
#include "platform/engine/Time.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

using engine::LogLevel;

// Replays the level's recording frame by frame, sampling the warden's active AI state and position
// while the level is still the active scene. The samples gather in locals and are judged after the
// lobby has loaded, so the checks touch no object of the level.
class Level13Test : public testing::LevelFlowFixture {};

TEST_F(Level13Test, TheWardenWaitsBehindItsBarsUntilTheCutSceneThenChasesThePlayerToTheExit) {
    PlayFromFreshStart("Level 13");
    AI::AIBrain* warden = engine.FindObject("Warden")->GetComponent<AI::AIBrain>();
    engine::GameObject* bars = engine.FindObject("CellBars");
    bool waitedWhileBarred = true;
    float chaseFrom = 0.0f;
    float wardenFurthestNorth = 0.0f;
    while (engine::Time::unscaledTime() < 30.0f) {
        engine.Step(testing::kFrame);
        // Leaving here comes before any read of `bars` or `warden`, whose pointers were taken from
        // the level that is now going away.
        if (engine.SceneLoadPending() || engine.ActiveSceneName() != "Level 13") break;
        const bool barred = bars->activeSelf();
        if (barred && !dynamic_cast<AI::WaitAIState*>(warden->GetActiveState())) waitedWhileBarred = false;
        // Zero stands for "no chase yet", so only the first attacking frame with the bars gone
        // sets the time.
        if (!barred && chaseFrom == 0.0f && dynamic_cast<AI::AttackAIState*>(warden->GetActiveState()))
            chaseFrom = engine::Time::unscaledTime();
        wardenFurthestNorth = std::max(wardenFurthestNorth, warden->transform().position().z);
    }
    ASSERT_TRUE(RunUntilScene("Lobby", 2.0f));
    EXPECT_TRUE(waitedWhileBarred) << "the warden never saw the player before the bars were lifted";
    EXPECT_GT(chaseFrom, 0.0f) << "once out, the warden hunted the player";
    EXPECT_GT(wardenFurthestNorth, 15.0f) << "it followed the player up the corridor, past its cell";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

}  // namespace
}  // namespace game
