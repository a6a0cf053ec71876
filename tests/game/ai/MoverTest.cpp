/*
 * Drives the hunter's mover directly on the Chase scene and checks walking, arrival, missing
 * paths, stopping and turning. SetUp initialises the mover without starting the enemy, so the
 * tests choose the targets through Chase. Three counters keep apart the arrival event, the finish
 * event and the callback given with a move, since they come at different times and different
 * rates.
 */
#include <cmath>

#include "game/ai/NavmeshMoverAI.h"
#include "platform/engine/Time.h"
#include "tests/game/ai/AITestSupport.h"

namespace game::AI {
namespace {

using engine::Vec3;

float Yaw(const engine::GameObject& o) {
    return o.transform().eulerAngles().y;
}

// Whether a straight step from `a` to `b` passes through the Chase scene's wall.
bool CrossesWall(Vec3 a, Vec3 b) {
    // Two points on the same side of z = 0 can't cross it. This also keeps the division below from
    // a zero divisor, since past this line the two z values differ.
    if ((a.z > 0) == (b.z > 0)) return false;
    // Finds x where the step meets z = 0. From (1, 0, -1) to (5, 0, 1) it is 1 + 4 * 1 / 2 = 3,
    // which lies in the gap.
    float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
    // The floor ends at x = -10, just as the wall does, so only the end at 2 has a way round.
    return x < 2.0f;
}

class MoverTest : public testing::AITest {
protected:
    void SetUp() override {
        Load("Chase");
        mover().Init(Get<AIBrain>("Hunter"), &Get<engine::ClipPlayer>("Body"));
        mover().onArrived.Subscribe([this] { ++arrivals; });
        mover().onFinishMove.Subscribe([this] { ++finishes; });
    }
    // The time scale is global, so it is reset here even when a failed check ends the pausing test
    // early.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }
    NavmeshMoverAI& mover() { return Get<NavmeshMoverAI>("Hunter"); }
    engine::NavMeshAgent& agent() { return Get<engine::NavMeshAgent>("Hunter"); }
    Vec3 HunterAt() { return Object("Hunter").transform().position(); }
    float DistanceTo(const std::string& name) {
        return Vec3::Distance(HunterAt(), Object(name).transform().position());
    }
    void Chase(const std::string& target) {
        mover().StartMove(&Object(target), [this] { ++callbacks; });
    }
    std::string Clip() {
        const engine::ClipAsset* clip = Get<engine::ClipPlayer>("Body").currentClip();
        return clip ? clip->name() : "none";
    }
    int arrivals = 0;
    int finishes = 0;
    int callbacks = 0;
};

TEST_F(MoverTest, WalksAroundTheWallAndCallsBackOnceOnComingWithinOneMetreThenHolds) {
    Chase("Prey");
    Vec3 last = HunterAt();
    bool crossed = false;
    bool arrived = RunUntil(
        [&] {
            // The condition runs before each frame and once at the end, so every step of the walk
            // is tested against the wall.
            crossed = crossed || CrossesWall(last, HunterAt());
            last = HunterAt();
            return callbacks > 0;
        },
        15.0f);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(crossed);
    EXPECT_LE(DistanceTo("Prey"), 1.0f);
    EXPECT_GT(DistanceTo("Prey"), 0.85f) << "it stops at the first frame within reach";
    EXPECT_EQ(arrivals, 1);

    Vec3 held = HunterAt();
    Run(0.5f);
    EXPECT_EQ(HunterAt(), held);
    EXPECT_FALSE(agent().enabled());
    // One arrival in the frame that came within reach, plus 30 in the half second since, makes 31.
    EXPECT_EQ(arrivals, 31) << "onArrived comes every frame within reach";
    EXPECT_TRUE(mover().IsMove()) << "the mover never finishes by itself";

    // The target walks off: the mover follows, and the callback does not come again.
    Object("Prey").transform().SetPosition({-6, 0, 7});
    // The target is now 3 m farther on, and no new StartMove is given: the running move takes up
    // the walk again.
    ASSERT_TRUE(RunUntil([&] { return DistanceTo("Prey") <= 1.0f; }, 3.0f));
    Run(0.1f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(finishes, 0);
}

TEST_F(MoverTest, ATargetWithinReachAtTheStartIsMetInTheFirstFrameWithoutWalking) {
    Vec3 start = HunterAt();
    Chase("Near");
    // No frame has run yet, so the callback came from inside StartMove.
    EXPECT_EQ(callbacks, 1);
    Run(0.5f);
    EXPECT_EQ(HunterAt(), start);
    EXPECT_FALSE(agent().enabled());
}

class NoPathTest : public MoverTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoPathTest, StandsWithItsIdleClipAndWalksOnOnceACompletePathExists) {
    Vec3 start = HunterAt();
    Chase(GetParam());
    Run(1.0f);
    EXPECT_FALSE(mover().HasPath());
    EXPECT_EQ(Clip(), "EnemyIdle");
    EXPECT_FALSE(agent().enabled());
    EXPECT_LT(Vec3::Distance(HunterAt(), start), 0.05f);

    // The target moves to the spot of "Corner", on the hunter's own floor. The mover has to notice
    // the new path by itself, as the move isn't started again.
    Object(GetParam()).transform().SetPosition({6, 0, -6});
    Run(0.5f);
    EXPECT_TRUE(mover().HasPath());
    EXPECT_EQ(Clip(), "EnemyWalk");
    EXPECT_GT(Vec3::Distance(HunterAt(), start), 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Targets, NoPathTest, ::testing::Values("OnIsland", "OffMesh"));

TEST_F(MoverTest, FinishingAMoveStopsTheAgentAtOnceAndRaisesOnFinishMoveOnce) {
    Chase("Corner");
    Run(0.5f);
    mover().FinishMove();
    // Checked before another frame runs, so FinishMove itself has to switch the agent off.
    EXPECT_FALSE(agent().enabled());
    EXPECT_EQ(finishes, 1);
    Vec3 stopped = HunterAt();
    Run(0.5f);
    EXPECT_EQ(finishes, 1) << "the routine ends on its own without a second finish";
    EXPECT_EQ(HunterAt(), stopped);
    EXPECT_FALSE(mover().IsMove());
    // A move cut short is not an arrival, so its callback must not run.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(MoverTest, APausedGameFreezesTheTurnWithoutBreakingIt) {
    Chase("Corner");
    Run(0.3f);
    // Frames go on at time scale 0, with no time passing in them. A turn that divided by the frame
    // time could leave a yaw that isn't a number, which the isfinite check below would catch.
    engine::Time::SetTimeScale(0.0f);
    float yaw = Yaw(Object("Hunter"));
    Run(0.3f);
    EXPECT_NEAR(Yaw(Object("Hunter")), yaw, 1e-3f);
    engine::Time::SetTimeScale(1.0f);
    Run(2.0f);
    EXPECT_TRUE(std::isfinite(Yaw(Object("Hunter"))));
    // The corner lies 12 m along x and -2 m along z from the start, a yaw of about 99.5 degrees,
    // within the 15 allowed around 90.
    EXPECT_NEAR(Yaw(Object("Hunter")), 90.0f, 15.0f) << "it turns on toward the corner";
}

struct TurnCase {
    const char* name;
    float fromYaw;
    Vec3 direction;
    float turn;  // the sign of the first step: +1, -1, or 0 for none
};

class TurnTest : public MoverTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, TurnsAboutTheVerticalTheShortWay) {
    const TurnCase& c = GetParam();
    engine::GameObject& hunter = Object("Hunter");
    hunter.transform().SetEulerAngles({0, c.fromYaw, 0});
    mover().Rotate(c.direction, 0.1f);
    // The signed difference stays right across the wrap: from 170 to 190 degrees it is +20, even
    // if the second angle is read as -170.
    float step = engine::DeltaAngle(c.fromYaw, Yaw(hunter));
    if (c.turn == 0.0f) {
        EXPECT_NEAR(step, 0.0f, 1e-3f);
    } else {
        // The product is positive only if the turn goes the expected way, and the 0.1 rules out a
        // step too small to mean anything.
        EXPECT_GT(step * c.turn, 0.1f);
        EXPECT_LT(std::fabs(step), 90.0f);
    }
    EXPECT_NEAR(hunter.transform().eulerAngles().x, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Directions, TurnTest,
                         ::testing::Values(TurnCase{"AcrossTheBackToTheLeft", 170, {-0.17f, 0, -1}, 1},
                                           TurnCase{"AcrossTheFrontToTheRight", 10, {-0.17f, 0, 1}, -1},
                                           TurnCase{"AQuarterRight", 0, {1, 0, 0}, 1},
                                           TurnCase{"TooShortToCount", 0, {0.09f, 0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::AI
