/*
 * Runs one enemy through its idle, wander, wait and death states and checks how long each lasts
 * and which clip plays. Start spawns the enemy with the given states, puts a known clip on its
 * body, and records every state entry with its time. It does both before the enemy's Init, so the
 * first state's entry and clip change are caught as well.
 */
#include "game/ai/DeathAIState.h"
#include "game/ai/Enemy.h"
#include "game/ai/IdleAIState.h"
#include "game/ai/WaitAIState.h"
#include "game/ai/WanderAIState.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "tests/game/ai/AITestSupport.h"

namespace game::AI {
namespace {

// The enemy of EnemyScene, whose clip player plays "EnemyWalk" before the enemy starts.
class IdleWanderTest : public testing::AITest {
protected:
    AIBrain& Start(const std::string& states, const std::string& brainFields = "") {
        Spawn(testing::EnemyScene(states, brainFields));
        // A known clip is set without a fade, so a state that has no clips can be shown to leave
        // it alone.
        Get<engine::ClipPlayer>("Body").Play(engine::ClipAsset::LoadAsset("EnemyWalk"), 0.0f);
        for (AIStateBase* state : Object("Enemy").GetComponents<AIStateBase>())
            state->onStart.Subscribe([this, state] {
                entries.push_back({state->TypeName(), engine::Time::time()});
            });
        EXPECT_TRUE(Get<Enemy>("Enemy").Init());
        return Get<AIBrain>("Enemy");
    }
    std::string Clip() { return Get<engine::ClipPlayer>("Body").currentClip()->name(); }

    struct Entry {
        std::string state;
        float time;
    };
    std::vector<Entry> entries;
};

TEST_F(IdleWanderTest, IdleWaitsARandomTimeWithinItsBoundsDrawnAnewEachTimeAndWanderLastsThreeSeconds) {
    // A fixed seed makes the drawn times the same on each run.
    engine::Random::InitState(7);
    Start(R"(, {"type": "IdleAIState", "fields": {"_durationIdle": [2, 5]}}, {"type": "WanderAIState"})");
    // A round takes at most 5 + 3 = 8 s, so 40 s hold about five rounds, or ten entries, well over
    // the six needed below.
    Run(40.0f);
    ASSERT_GE(entries.size(), 6u);
    std::vector<float> idles;
    // The last entry has no successor and so no known length; it is left out.
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        float lasted = entries[i + 1].time - entries[i].time;
        if (entries[i].state == "IdleAIState") {
            EXPECT_EQ(entries[i + 1].state, "WanderAIState");
            // A state can change only on a frame, so one frame of slack is allowed at each bound.
            EXPECT_GE(lasted, 2.0f - testing::kFrame);
            EXPECT_LE(lasted, 5.0f + testing::kFrame);
            idles.push_back(lasted);
        } else {
            EXPECT_EQ(entries[i + 1].state, "IdleAIState");
            EXPECT_NEAR(lasted, 3.0f, 1.5f * testing::kFrame);
        }
    }
    // If the time were drawn once and reused, the shortest and longest idle would be the same.
    EXPECT_NE(*std::min_element(idles.begin(), idles.end()), *std::max_element(idles.begin(), idles.end()));
    EXPECT_EQ(Clip(), "EnemyWalk") << "neither state without clips changes the clip";
}

TEST_F(IdleWanderTest, WithNothingToHandOverToIdleWaitsForeverWithTheClipPickedOnEntry) {
    engine::Random::InitState(3);
    Start(R"(, {"type": "IdleAIState", "fields": {"_durationIdle": [0.2, 0.4],
              "_animationsIdle": [{"clip": "EnemyLook", "fadeDuration": 0}, {"clip": "EnemyIdle", "fadeDuration": 0}]}})");
    // Read before any frame runs, so this is the clip chosen on entry.
    std::string picked = Clip();
    EXPECT_TRUE(picked == "EnemyLook" || picked == "EnemyIdle") << picked;
    Run(3.0f);
    // Three seconds are more than seven times the longest wait of 0.4 s, yet idle is entered only
    // once: it neither leaves nor starts itself again.
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(Clip(), picked);
}

// `states` is JSON that follows other components and so begins with a comma. `startState` is both
// the brain's setting and the type name expected at the end.
struct StartClipCase {
    const char* name;
    const char* states;
    const char* startState;
    const char* clip;
};

class StartClipTest : public IdleWanderTest, public ::testing::WithParamInterface<StartClipCase> {};

TEST_P(StartClipTest, StandsWithItsClipAndNoChangeOfItsOwn) {
    const StartClipCase& c = GetParam();
    // Idle and wander are there as states to change to. The start state has to stay for five
    // seconds although others are available.
    Start(
        std::string(
            R"(, {"type": "IdleAIState", "fields": {"_durationIdle": [0.1, 0.1]}}, {"type": "WanderAIState"})") +
            c.states,
        std::string(R"(, "_startState": ")") + c.startState + "\"");
    Run(5.0f);
    EXPECT_EQ(ActiveState("Enemy"), c.startState);
    EXPECT_EQ(Clip(), c.clip);
}

INSTANTIATE_TEST_SUITE_P(
    States, StartClipTest,
    ::testing::Values(
        StartClipCase{"Wait",
                      R"(, {"type": "WaitAIState", "fields": {"_animationsIdle": [{"clip": "EnemyLook"}]}})",
                      "WaitAIState", "EnemyLook"},
        StartClipCase{"Death",
                      R"(, {"type": "DeathAIState", "fields": {"_animationDeath": {"clip": "EnemyDeath"}}})",
                      "DeathAIState", "EnemyDeath"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::AI
