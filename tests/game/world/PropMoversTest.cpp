// Props moved on request: along a spline to its end, and over the Chase
// fixture's navigation mesh toward a target (see AITestSupport.h).
#include "game/world/MovePath.h"
#include "game/world/NavMeshMover.h"
#include "platform/engine/Time.h"
#include "tests/game/ai/AITestSupport.h"

namespace game {
namespace {

using engine::Vec3;

// Checks two ways of moving a prop on request, by measuring where it stands after set stretches of
// time and counting the callbacks or events it raised. The spline tests build a small scene of two
// tracks that join at z = 4, so a second move can start where the first ended. The mesh tests put
// a cart into the Chase scene and subscribe counters before any move starts, so events raised
// inside the starting call are counted too.
class MovePathTest : public testing::GameTest {
protected:
    void SetUp() override {
        engine::SceneFile::Parse(R"({"objects": [
            {"id": 1, "name": "Track", "components": [{"type": "SplinePath", "fields": {"_points": [[0, 0, 0], [0, 0, 4]]}}]},
            {"id": 2, "name": "Return", "components": [{"type": "SplinePath", "fields": {"_points": [[0, 0, 4], [3, 0, 4]]}}]},
            {"id": 3, "name": "Bookcase", "components": [
                {"type": "SplineFollower", "fields": {"_faceDirection": false}},
                {"type": "MovePath", "fields": {"_path": 1, "_speed": 2}}]}]})",
                                 "track")
            ->Instantiate(engine, nullptr);
        mover = engine.FindObjectOfType<MovePath>();
    }
    Vec3 At() const { return mover->transform().position(); }
    engine::SplinePath* Path(const char* name) const {
        return engine.FindObject(name)->GetComponent<engine::SplinePath>();
    }
    MovePath* mover = nullptr;
    int callbacks = 0;
};

TEST_F(MovePathTest, StandsStillUntilAskedThenFollowsThePathAndCallsBackOnceAtItsEnd) {
    Run(0.5f);
    EXPECT_NEAR(At().z, 0.0f, 1e-4f) << "the follower is held until a move starts";
    // The path is 4 long and the speed 2, so the move takes 2 s: about z = 2 after the first
    // second, and the end is passed within the 2.2 s run in all.
    mover->StartMove(Path("Track"), 2.0f, [this] { ++callbacks; });
    Run(1.0f);
    EXPECT_GT(At().z, 1.5f);
    EXPECT_LT(At().z, 2.5f);
    EXPECT_EQ(callbacks, 0);
    Run(1.2f);
    EXPECT_NEAR(At().z, 4.0f, 1e-3f);
    EXPECT_EQ(callbacks, 1);
    // A further second at the end shows that the callback is not raised again while the prop rests
    // there.
    Run(1.0f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(MovePathTest, ASecondMoveWaitsForItsOwnEndInsteadOfCallingBackAtOnce) {
    mover->Move();  // the scene's own path and speed
    // 2.2 s at the scene's speed of 2 covers 4.4, more than the track's 4, so the first move is
    // over before the second begins.
    Run(2.2f);
    ASSERT_TRUE(mover->Reached());
    // The mover still counts as having reached its end here; if that state carried over, the
    // callback would come at once. The new path is 3 long at speed 3, so it ends after 1 s,
    // between the checks at 0.5 s and 1.1 s.
    mover->StartMove(Path("Return"), 3.0f, [this] { ++callbacks; });
    Run(0.5f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_GT(At().x, 0.5f);
    Run(0.6f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_NEAR(At().x, 3.0f, 1e-3f);
}

// Places the cart at x = -4 with its own agent and counts the three events apart, so that arriving
// and finishing can be told from each other.
class NavMeshMoverTest : public AI::testing::AITest {
protected:
    void SetUp() override {
        Load("Chase");
        Spawn(R"({"id": 1, "name": "Cart", "position": [-4, 0, -6], "components": [
            {"type": "NavMeshAgent", "fields": {"speed": 3, "acceleration": 20}},
            {"type": "NavMeshMover"}]})");
        mover = &Get<NavMeshMover>("Cart");
        mover->onStartMove.Subscribe([this] { ++starts; });
        mover->onArrived.Subscribe([this] { ++arrivals; });
        mover->onFinishMove.Subscribe([this] { ++finishes; });
        // One frame passes before a test asks for a move, so the cart has been through an engine
        // step by then.
        engine.Step(game::testing::kFrame);
    }
    Vec3 CartAt() { return Object("Cart").transform().position(); }
    NavMeshMover* mover = nullptr;
    int starts = 0;
    int arrivals = 0;
    int finishes = 0;
};

TEST_F(NavMeshMoverTest, WalksToItsTargetFacingItsWayAndHoldsThereRaisingArrivedEachFrame) {
    mover->StartMove(&Object("Corner"));
    EXPECT_EQ(starts, 1);
    Run(1.0f);
    EXPECT_GT(CartAt().x, -3.0f);
    EXPECT_NEAR(Object("Cart").transform().eulerAngles().y, 90.0f, 10.0f) << "it faces +x, where it walks";
    // Waits for the event rather than a fixed time, as the length of the walk depends on
    // acceleration and the route; 6 s is the limit.
    ASSERT_TRUE(RunUntil([this] { return arrivals > 0; }, 6.0f));
    Vec3 stopped = CartAt();
    EXPECT_LE(Vec3::Distance(stopped, Object("Corner").transform().position()), 1.05f);
    int before = arrivals;
    Run(0.5f);
    // Half a second is about 30 frames, so 25 leaves some slack while still ruling out an event
    // raised once or now and then.
    EXPECT_GE(arrivals - before, 25) << "raised on every frame within reach";
    EXPECT_LT(Vec3::Distance(CartAt(), stopped), 0.05f);
    // Arriving does not end the move: the mover stays active and holds by its target, unlike the
    // cases below where the target is destroyed or `Stop` is called.
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(mover->IsMoving());
}

TEST_F(NavMeshMoverTest, ATargetDestroyedOnTheWayStopsTheCartAndFinishesTheMoveOnce) {
    mover->StartMove(&Object("Corner"));
    Run(0.8f);
    engine.Destroy(Object("Corner"));
    // The mover gets a few frames to notice that its target is gone; the finish is expected from
    // its own update, with no call from the test.
    Run(0.2f);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(mover->IsMoving());
    Vec3 stopped = CartAt();
    Run(1.0f);
    EXPECT_LT(Vec3::Distance(CartAt(), stopped), 0.05f);
    // Checked again after a second of standing still, since a lost target must not finish the same
    // move over and over.
    EXPECT_EQ(finishes, 1);
}

TEST_F(NavMeshMoverTest, StartedWithinReachItArrivesInTheSameCallAndNeverMoves) {
    Spawn(R"({"id": 1, "name": "Beside", "position": [-3.5, 0, -6]})");
    Vec3 start = CartAt();
    mover->StartMove(&Object("Beside"));
    // No frame has run since `StartMove`, so this arrival can have come only from inside that
    // call; the target is just 0.5 away.
    EXPECT_EQ(arrivals, 1);
    Run(1.0f);
    EXPECT_LT(Vec3::Distance(CartAt(), start), 1e-3f);
}

TEST_F(NavMeshMoverTest, StopEndsTheMoveWhereTheCartIs) {
    mover->StartMove(&Object("Corner"));
    Run(0.8f);
    mover->Stop();
    EXPECT_EQ(finishes, 1);
    Vec3 stopped = CartAt();
    Run(1.0f);
    EXPECT_LT(Vec3::Distance(CartAt(), stopped), 0.05f) << "a stopped cart does not walk on";
}

TEST_F(NavMeshMoverTest, AnAgentSlowerThanATenthOfAUnitASecondDoesNotTurnTheProp) {
    Spawn(R"({"id": 1, "name": "Snail", "position": [-4, 0, -8], "components": [
        {"type": "NavMeshAgent"}, {"type": "NavMeshMover", "fields": {"_speed": 0.05}}]})");
    engine.Step(game::testing::kFrame);
    Get<NavMeshMover>("Snail").StartMove(&Object("Corner"));
    // At 0.05 units a second the prop covers at most about 0.05 here, enough to show in x, while
    // its yaw must stay at the 0 it was spawned with.
    Run(1.0f);
    EXPECT_GT(Object("Snail").transform().position().x, -4.0f) << "it creeps toward the corner";
    EXPECT_NEAR(Object("Snail").transform().eulerAngles().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game
