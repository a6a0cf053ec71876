#include <gtest/gtest.h>

#include "platform/motion/Spline.h"

namespace engine {
namespace {

// Square of side 2 in the ground plane. Its chords are equal, so the centripetal
// spline is the uniform one, and per unit of side one edge is
//   x = (t + 3t^2 - 2t^3) / 2,  z = (t^2 - t) / 2,
// bulging outwards, of length 1.0509492 (Simpson's rule on the closed form).
constexpr float kSide = 2.0f;
constexpr float kSquareLoopLength = 4.0f * kSide * 1.0509492f;

Spline SquareLoop() {
    return Spline({{0, 0, 0}, {kSide, 0, 0}, {kSide, 0, kSide}, {0, 0, kSide}}, true);
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Spline, StraightLineIsAsLongAsTheLine) {
    // Uneven spacing: the path must still run straight and never back up.
    Spline line({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(line.Length(), 10.0f, 1e-4f);
    ExpectNear(line.EvaluatePosition(0.7), {7, 0, 0}, 2e-3f);
    ExpectNear(line.EvaluateDirection(0.4), {1, 0, 0}, 1e-5f);
}

TEST(Spline, OpenSplineStartsAndEndsOnItsEndPoints) {
    Spline path({{1, 0, 0}, {2, 1, 0}, {4, 0, 3}, {5, 2, 2}});
    EXPECT_EQ(path.EvaluatePosition(0.0), (Vec3{1, 0, 0}));
    ExpectNear(path.EvaluatePosition(1.0), {5, 2, 2}, 1e-5f);
    ExpectNear(path.EvaluatePosition(-1.0), {1, 0, 0}, 0.0f);
    ExpectNear(path.EvaluatePosition(2.0), {5, 2, 2}, 1e-5f);
}

TEST(Spline, SquareLoopLengthAndPercentsFollowArcLength) {
    Spline loop = SquareLoop();
    EXPECT_NEAR(loop.Length(), kSquareLoopLength, kSquareLoopLength * 1e-3f);

    // By symmetry each edge is a quarter of the loop and bulges most at its middle.
    EXPECT_NEAR(loop.PercentFromDistance(loop.Length() / 4.0f), 0.25, 1e-6);
    EXPECT_NEAR(loop.DistanceFromPercent(0.5), loop.Length() / 2.0f, 1e-4f);
    ExpectNear(loop.EvaluatePosition(0.25), {kSide, 0, 0}, 2e-3f);
    ExpectNear(loop.EvaluatePosition(0.125), {kSide / 2.0f, 0, -kSide / 8.0f}, 2e-3f);
    ExpectNear(loop.EvaluatePosition(0.0), {0, 0, 0}, 1e-5f);
    ExpectNear(loop.EvaluatePosition(1.0), {0, 0, 0}, 1e-5f);
    ExpectNear(loop.EvaluateDirection(0.125), {1, 0, 0}, 1e-3f);
}

TEST(Spline, NearestPercentProjectsOntoThePath) {
    Spline line({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(line.NearestPercent({7, 3, -2}), 0.7, 1e-4);
    EXPECT_NEAR(line.NearestPercent({-5, 0, 0}), 0.0, 1e-6);
    EXPECT_NEAR(line.NearestPercent({12, 1, 0}), 1.0, 1e-6);

    Spline loop = SquareLoop();
    EXPECT_NEAR(loop.NearestPercent({kSide / 2.0f, 0, -3}), 0.125, 1e-3);
    EXPECT_NEAR(loop.NearestPercent({kSide + 1, 0, kSide / 2.0f}), 0.375, 1e-3);
}

TEST(Spline, DegenerateShapesStayFinite) {
    Spline empty;
    EXPECT_EQ(empty.Length(), 0.0f);
    EXPECT_EQ(empty.EvaluatePosition(0.5), Vec3{});
    EXPECT_EQ(empty.NearestPercent({1, 2, 3}), 0.0);

    Spline single({{1, 2, 3}});
    EXPECT_EQ(single.EvaluatePosition(0.7), (Vec3{1, 2, 3}));
    EXPECT_EQ(single.EvaluateDirection(0.7), Vec3{});
    EXPECT_EQ(single.PercentFromDistance(5.0f), 0.0);

    // A repeated point adds no length and no loop.
    Spline repeated({{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {8, 0, 0}});
    EXPECT_NEAR(repeated.Length(), 8.0f, 1e-3f);
    ExpectNear(repeated.EvaluatePosition(0.5), {4, 0, 0}, 1e-3f);
    ExpectNear(repeated.EvaluateDirection(0.25), {1, 0, 0}, 1e-3f);
}

}  // namespace
}  // namespace engine
