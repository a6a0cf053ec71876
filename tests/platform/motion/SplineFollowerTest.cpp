/*
 * Steps a follower along a spline frame by frame and checks wrapping, pausing, a change of path,
 * loading from a scene and the loss of the path. The fixture wires one path to one follower and
 * records every end report in a list; the tests then compare position, facing, percent and that
 * list. The expected numbers rest on the frame length: 40 frames for 10 units at 4 units per
 * second make a frame 1/16 s, or 0.25 units of travel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MotionTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/motion/SplineFollower.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace engine {
namespace {

using testing::ExpectNear;

// A straight path of 10 units along x and a follower at 4 units per second:
// 40 frames from end to end.
class SplineFollowerTest : public ::testing::Test {
protected:
    SplineFollowerTest() {
        path.SetPoints({{0, 0, 0}, {10, 0, 0}}, false);
        follower.SetPath(&path);
        follower.SetSpeed(4.0f);
        follower.onEndReached.Subscribe([this](double percent) { ends.push_back(percent); });
    }
    void Steps(int frames) { testing::Steps(engine, frames); }
    Transform& walker() { return follower.transform(); }

    // Members are built in this order, so the engine must stay ahead of the two references to
    // objects it creates. The constructor body runs once all of them exist.
    Engine engine;
    SplinePath& path = engine.CreateObject("path").AddComponent<SplinePath>();
    SplineFollower& follower = engine.CreateObject("walker").AddComponent<SplineFollower>();
    std::vector<double> ends;
};

TEST_F(SplineFollowerTest, ClampedFollowerReachesTheEndOnceAndStaysThere) {
    Steps(20);
    ExpectNear(walker().position(), {5, 0, 0}, 1e-3f);
    ExpectNear(walker().forward(), {1, 0, 0});
    EXPECT_TRUE(ends.empty());

    // The second 20 frames bring the distance to 10 units, and the end is reported within them.
    // The 40 frames after that must add no second report.
    Steps(20);
    ExpectNear(walker().position(), {10, 0, 0}, 1e-3f);
    EXPECT_EQ(ends, std::vector<double>{1.0});
    Steps(40);
    EXPECT_EQ(ends.size(), 1u);
    ExpectNear(walker().position(), {10, 0, 0}, 1e-3f);
}

TEST_F(SplineFollowerTest, PausedOrDisabledFollowerHoldsItsPlace) {
    Steps(10);
    Vec3 held = walker().position();
    follower.Pause();
    Steps(10);
    EXPECT_EQ(walker().position(), held);
    follower.Resume();
    Steps(10);
    // 10 frames before the pause and 10 after it make 20 * 0.25 = 5 units, so the paused time is
    // not caught up.
    ExpectNear(walker().position(), {5, 0, 0}, 1e-3f);

    follower.SetEnabled(false);
    Steps(30);
    ExpectNear(walker().position(), {5, 0, 0}, 1e-3f);
    EXPECT_TRUE(ends.empty());
    follower.SetEnabled(true);
    Steps(20);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(SplineFollowerTest, PingPongReportsEachEndAndTurnsToFaceBack) {
    follower.SetWrap(FollowWrap::PingPong);
    Steps(40);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0], 1.0, 1e-9);
    Steps(10);
    EXPECT_EQ(follower.Direction(), FollowDirection::Backward);
    // 10 frames after the turn the follower is 2.5 units back from the end, at 10 - 2.5 = 7.5.
    ExpectNear(walker().position(), {7.5f, 0, 0}, 1e-3f);
    ExpectNear(walker().forward(), {-1, 0, 0});

    Steps(30);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[1], 0.0, 1e-9);
    EXPECT_EQ(follower.Direction(), FollowDirection::Forward);
}

TEST_F(SplineFollowerTest, SamePathKeepsTheProgressAndAnotherStartsFromItsBeginning) {
    Steps(20);
    follower.SetPath(&path);
    EXPECT_NEAR(follower.Percent(), 0.5, 1e-6);

    auto& other = engine.CreateObject("other").AddComponent<SplinePath>();
    other.SetPoints({{0, 0, 0}, {0, 0, 8}}, false);
    // The direction is set before the path because SetPath picks the starting end from it: a
    // backward follower begins at 1.0. 8 frames then take it 2 units back along the 8, to z = 6.
    follower.SetDirection(FollowDirection::Backward);
    follower.SetPath(&other);
    EXPECT_EQ(follower.Percent(), 1.0);
    Steps(8);
    ExpectNear(walker().position(), {0, 0, 6}, 1e-3f);
    ExpectNear(walker().forward(), {0, 0, -1});
}

TEST_F(SplineFollowerTest, PercentOnlyModeLeavesTheTransformAlone) {
    testing::SceneBuilder()
        .Object(1, "path")
        .With("SplinePath", {{"_points", {{0, 0, 0}, {10, 0, 0}}}})
        .Object(2, "reader", {{"position", {0, 3, 0}}})
        .With("SplineFollower", {{"_path", 1},
                                 {"_speed", 2},
                                 {"_wrap", "Loop"},
                                 {"_direction", "Backward"},
                                 {"_followMode", "PercentOnly"}})
        .Instantiate(engine, "reader");
    auto* loaded = engine.FindObject("reader")->GetComponent<SplineFollower>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Percent(), 1.0);
    Steps(16);
    // 16 frames are 1 s, so at speed 2 the follower goes 2 of 10 units backward, from 1.0 to 0.8.
    EXPECT_NEAR(loaded->Percent(), 0.8, 1e-6);
    EXPECT_EQ(loaded->transform().position(), (Vec3{0, 3, 0}));
    Steps(80);  // a lap backward wraps round
    EXPECT_NEAR(loaded->Percent(), 0.8, 1e-5);
}

TEST_F(SplineFollowerTest, FollowerOfADestroyedPathStops) {
    Steps(10);
    engine.Destroy(path.gameObject());  // gone at the end of the next frame
    Steps(1);
    // The place is read after the frame that removes the path, since the follower may still move
    // during that frame.
    Vec3 held = walker().position();
    Steps(20);
    EXPECT_EQ(follower.Path(), nullptr);
    EXPECT_EQ(walker().position(), held);
    EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace engine
