/*
 * Checks the evaluation of keyed curves with cubic Hermite segments. Keys are written as time,
 * value, incoming tangent and outgoing tangent. Evaluate finds the two keys around a time and
 * blends their values with the tangents that face each other; outside the keys, or with fewer than
 * two, it gives constants.
 */
#include <gtest/gtest.h>

#include "platform/motion/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurve, InterpolatesWithTangentsScaledByTheKeyInterval) {
    // s = 0.25 over an interval of 2:
    // h00*2 + h10*2*1 + h01*6 + h11*2*(-2) = 1.6875 + 0.28125 + 0.9375 + 0.1875.
    AnimationCurve curve({{1.0f, 2.0f, 0.0f, 1.0f}, {3.0f, 6.0f, -2.0f, 0.0f}});
    // Tangents are slopes per unit of time, so each is multiplied by the interval of 2. Without
    // that factor the result would be 2.859375.
    EXPECT_NEAR(curve.Evaluate(1.5f), 3.09375f, 1e-5f);
}

// The end tangents of 5 would carry the curve on if it were extrapolated.
TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeys) {
    AnimationCurve curve({{0.0f, 0.0f, 5.0f, 5.0f}, {1.0f, 1.0f, 5.0f, 5.0f}});
    EXPECT_EQ(curve.Evaluate(-3.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(7.0f), 1.0f);
}

TEST(AnimationCurve, LinearCurveIsLinearInterpolation) {
    // The slope is (10 - 2) / 4 = 2, which gives the expected 2 + 2t.
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 2.0f, 4.0f, 10.0f);
    for (float t : {0.0f, 0.3f, 1.0f, 2.5f, 3.9f, 4.0f}) {
        EXPECT_NEAR(curve.Evaluate(t), 2.0f + 2.0f * t, 1e-5f) << "t=" << t;
    }
}

TEST(AnimationCurve, EaseInOutIsFlatAtBothEnds) {
    AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    // A straight line would give 0.01 here and miss the tolerance; the eased curve gives about
    // 0.0003.
    EXPECT_NEAR(curve.Evaluate(0.01f), 0.0f, 1e-3f);
}

TEST(AnimationCurve, FewKeysGiveConstants) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve single({{2.0f, 7.0f, 3.0f, 3.0f}});
    for (float t : {-1.0f, 2.0f, 9.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f);
    AnimationCurve constant = AnimationCurve::Constant(0.0f, 1.0f, 4.0f);
    EXPECT_EQ(constant.Evaluate(0.6f), 4.0f);
}

TEST(AnimationCurve, SortsKeysAndPicksTheSegmentAroundTheTime) {
    AnimationCurve curve({{2.0f, 20.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f, 0.0f}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[2].time, 2.0f);
    // With flat tangents the curve is symmetrical, so halfway between 0 and 10 it passes 5.
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 1e-5f);
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 15.0f, 1e-5f);
}

TEST(AnimationCurve, KeysAtTheSameTimeMakeAStep) {
    // Sorting must keep the given order of the two keys at time 1: the first ends the segment on
    // the left, the second starts the one on the right.
    AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f},
                          {1.0f, 1.0f, 0.0f, 0.0f},
                          {1.0f, 5.0f, 0.0f, 0.0f},
                          {2.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(curve.Evaluate(0.999f), 1.0f, 1e-3f);
    // At the shared time itself the later key wins.
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 5.0f);
}

}  // namespace
}  // namespace engine
