/*
 * Runs patrol behaviour in real scenes and checks where enemies walk, which state they are in and
 * what gets logged. The first three tests share the Patrol scene loaded in SetUp; the
 * parameterised one spawns its own enemy from JSON. Each test calls Init on an Enemy first, then
 * advances game time with Run and reads the active state, positions or recorded events. Walk order
 * is observed through the patrol state's onEnd event, which appends the nearest point's name to
 * the fixture's walks list.
 */
#include <limits>

#include "game/ai/Enemy.h"
#include "game/ai/IdleAIState.h"
#include "game/ai/IdlePatrolAIState.h"
#include "game/ai/NavmeshMoverAI.h"
#include "game/ai/PatrolAIState.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/game/ai/AITestSupport.h"

namespace game::AI {
namespace {

using engine::Vec3;

// Patrol: a 20 x 20 m floor; "Guard" at (-2, 0, -2) idles 0.5 s between walks to its child
// points P1 (2, 0, -2), P2 (2, 0, 2), P3 (-2, 0, 2); "Walker" at (-4, 0, 6) idles 1 s, then
// follows "Path", 8 m along +x, at 2 m/s with its hidden "Alert" sign shown.
class PatrolTest : public testing::AITest {
protected:
    void SetUp() override { Load("Patrol"); }

    // Keeps the smallest distance seen so far. The comparison is strict, so on a tie the earlier
    // name wins: at the guard's start (-2, 0, -2) both P1 and P3 are 4 m away and the answer is
    // P1.
    std::string NearestPoint() {
        std::string nearest;
        float best = std::numeric_limits<float>::max();
        for (const char* name : {"P1", "P2", "P3"}) {
            float d =
                Vec3::Distance(Object("Guard").transform().position(), Object(name).transform().position());
            if (d < best) {
                best = d;
                nearest = name;
            }
        }
        return nearest;
    }
    // The point the guard stands at whenever a walk ends.
    std::vector<std::string>& RecordWalks() {
        // Adds a subscription per call, so a second call in one test would record every walk
        // twice. Walks that ended before the call are not in the list.
        Get<AIBrain>("Guard").GetState<PatrolAIState>()->onEnd.Subscribe(
            [this] { walks.push_back(NearestPoint()); });
        return walks;
    }
    engine::GameObject& Alert() { return *game::testing::FindByName({&Object("Walker")}, "Alert"); }

    std::vector<std::string> walks;
};

TEST_F(PatrolTest, VisitsThePointsInListOrderAndStartsOverWithOneIdleWaitBetweenWalks) {
    ASSERT_TRUE(Get<Enemy>("Guard").Init());
    EXPECT_EQ(Object("P1").transform().parent(), nullptr) << "the points are detached to the scene root";
    // Moving the guard would drag P1 along if it were still a child; its unchanged x and z show
    // that it stays put. The guard goes back to its start before any walk is recorded.
    Object("Guard").transform().SetPosition({5, 0, 5});
    EXPECT_NEAR(Object("P1").transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Object("P1").transform().position().z, -2.0f, 1e-4f);
    Object("Guard").transform().SetPosition({-2, 0, -2});
    RecordWalks();
    std::vector<std::string> states;
    // Subscribed after Init, so a state started by Init itself is not in the list.
    for (AIStateBase* state : Object("Guard").GetComponents<AIStateBase>())
        state->onStart.Subscribe([&states, state] { states.push_back(state->TypeName()); });
    Run(10.0f);
    // Fatal, because the next check reads four entries from begin().
    ASSERT_GE(walks.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(walks.begin(), walks.begin() + 4),
              (std::vector<std::string>{"P1", "P2", "P3", "P1"}));
    // Written as i + 1 < size so that an empty list does not wrap the unsigned bound.
    for (size_t i = 0; i + 1 < states.size(); ++i)
        EXPECT_NE(states[i], states[i + 1]) << "idle and patrol alternate";
}

TEST_F(PatrolTest, LeavingAPatrolMidWalkKeepsTheIndexSoTheNextWalkGoesToTheSamePoint) {
    ASSERT_TRUE(Get<Enemy>("Guard").Init());
    AIBrain& brain = Get<AIBrain>("Guard");
    ASSERT_TRUE(RunUntil([&] { return ActiveState("Guard") == "PatrolAIState"; }, 1.0f));
    Run(0.3f);
    // Leaves the patrol 0.3 s into the 4 m walk to P1. The index must still be 0, since it may
    // move on only when a point is reached.
    brain.ChangeState<IdleAIState>();
    EXPECT_EQ(brain.GetState<PatrolAIState>()->Index(), 0);
    // Subscribed after the forced change, so an end raised by the interrupted walk cannot pass for
    // an arrival.
    RecordWalks();
    Run(3.0f);
    ASSERT_FALSE(walks.empty());
    EXPECT_EQ(walks.front(), "P1");
}

TEST_F(PatrolTest, ASplinePatrolFollowsItsPathWithTheAlertShownAfterOneIdleWait) {
    ASSERT_TRUE(Get<Enemy>("Walker").Init());
    EXPECT_EQ(ActiveState("Walker"), "IdlePatrolAIState");
    EXPECT_FALSE(Get<engine::NavMeshAgent>("Walker").enabled());
    // The two runs bracket the 1 s wait: still idle at 0.95 s, on the path at 1.05 s.
    Run(0.95f);
    EXPECT_EQ(ActiveState("Walker"), "IdlePatrolAIState");
    EXPECT_FALSE(Alert().activeSelf());
    Run(0.1f);
    EXPECT_EQ(ActiveState("Walker"), "PatrolPathAIState");
    EXPECT_TRUE(Alert().activeSelf());
    EXPECT_EQ(Get<engine::ClipPlayer>("WalkerBody").currentClip()->name(), "EnemyWalk");
    Run(1.0f);
    // From x = -4, one second at 2 m/s gives -2; the walk began up to 0.05 s before this run,
    // which adds about 0.1 m and fits the 0.15 tolerance.
    EXPECT_NEAR(Object("Walker").transform().position().x, -2.0f, 0.15f);

    Get<AIBrain>("Walker").ChangeState<IdlePatrolAIState>();
    Vec3 stopped = Object("Walker").transform().position();
    // Shorter than the 1 s idle wait, so no new walk can begin and the position must match
    // exactly.
    Run(0.5f);
    EXPECT_EQ(Object("Walker").transform().position(), stopped);
    EXPECT_FALSE(Alert().activeSelf());
}

struct BadPatrolCase {
    const char* name;
    // JSON object text, pasted as the fields of the PatrolAIState component.
    const char* fields;
};

class BadPatrolTest : public testing::AITest, public ::testing::WithParamInterface<BadPatrolCase> {};

TEST_P(BadPatrolTest, LogsAndStandsInThePatrolState) {
    Spawn(testing::EnemyScene(R"(, {"type": "IdleAIState", "fields": {"_durationIdle": [0.2, 0.2]}},
                                    {"type": "PatrolAIState", "fields": )" +
                              std::string(GetParam().fields) + "}") +
          R"(, {"id": 4, "name": "Point", "position": [3, 0, 0]})");
    ASSERT_TRUE(Get<Enemy>("Enemy").Init());
    // Well past the fixed 0.2 s idle, so the enemy has entered the patrol state by the time it is
    // checked.
    Run(1.0f);
    EXPECT_EQ(ActiveState("Enemy"), "PatrolAIState");
    EXPECT_FALSE(Get<NavmeshMoverAI>("Enemy").IsMove());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no patrol point at _index"));
}

// Id 4 is the spawned Point. With that one point index 0 alone is valid, so 1 tests the upper
// bound and -1 the lower; the empty list has no valid index.
INSTANTIATE_TEST_SUITE_P(
    Points, BadPatrolTest,
    ::testing::Values(BadPatrolCase{"None", R"({"_points": []})"},
                      BadPatrolCase{"IndexPastTheEnd", R"({"_points": [4], "_index": 1})"},
                      BadPatrolCase{"NegativeIndex", R"({"_points": [4], "_index": -1})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::AI
