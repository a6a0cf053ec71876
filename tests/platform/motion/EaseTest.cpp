/*
 * Checks every easing curve in a table against reference values at a quarter, half and three
 * quarters of its time. The same rows also run through tests for exact ends, for continuity next
 * to those ends and for clamping outside 0 to 1.
 */
#include <gtest/gtest.h>

#include "platform/motion/Ease.h"

namespace engine {
namespace {

// One row of the table. Values may leave the range 0 to 1: the Back and Elastic curves overshoot,
// as InBack does with -0.0641366 at a quarter.
struct EaseCase {
    Ease ease;
    float atQuarter;
    // 0.5 for the InOut curves, whose second half mirrors the first.
    float atHalf;
    float atThreeQuarters;
};

// Reference values of the standard equations, worked out independently.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.2500000f, 0.5000000f, 0.7500000f},
    {Ease::InQuad, 0.0625000f, 0.2500000f, 0.5625000f},
    {Ease::OutQuad, 0.4375000f, 0.7500000f, 0.9375000f},
    {Ease::InOutQuad, 0.1250000f, 0.5000000f, 0.8750000f},
    {Ease::InCubic, 0.0156250f, 0.1250000f, 0.4218750f},
    {Ease::OutCubic, 0.5781250f, 0.8750000f, 0.9843750f},
    {Ease::InOutCubic, 0.0625000f, 0.5000000f, 0.9375000f},
    {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, 0.1464466f, 0.5000000f, 0.8535534f},
    {Ease::InExpo, 0.0055243f, 0.0312500f, 0.1767767f},
    {Ease::OutExpo, 0.8232233f, 0.9687500f, 0.9944757f},
    {Ease::InOutExpo, 0.0156250f, 0.5000000f, 0.9843750f},
    {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
    {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
    {Ease::InOutBack, -0.0996818f, 0.5000000f, 1.0996818f},
    {Ease::InElastic, -0.0055243f, -0.0156250f, 0.0883883f},
    {Ease::OutElastic, 0.9116117f, 1.0156250f, 1.0055243f},
    {Ease::InOutElastic, 0.0119694f, 0.5000000f, 0.9880306f},
    {Ease::InBounce, 0.0273438f, 0.2343750f, 0.5273438f},
    {Ease::OutBounce, 0.4726562f, 0.7656250f, 0.9726562f},
    {Ease::InOutBounce, 0.1171875f, 0.5000000f, 0.8828125f},
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, EndsExactlyAndMatchesTheStandardCurve) {
    const EaseCase& c = GetParam();
    // Compared exactly, because some formulas miss their ends: the exponential 2^(10t - 10) gives
    // about 0.00098 at 0, not 0.
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 0.75f), c.atThreeQuarters, 1e-5f);
}

// The exact ends must not hide a formula that jumps just inside them.
TEST_P(EaseTable, IsContinuousIntoItsEnds) {
    const EaseCase& c = GetParam();
    // The tolerance leaves room for that 0.00098 but catches a larger jump.
    EXPECT_NEAR(Evaluate(c.ease, 1e-4f), 0.0f, 2e-3f);
    EXPECT_NEAR(Evaluate(c.ease, 1.0f - 1e-4f), 1.0f, 2e-3f);
}

TEST_P(EaseTable, ClampsTimeOutsideTheUnitRange) {
    const EaseCase& c = GetParam();
    // Unclamped, InQuad would give 0.25 here and 9 for a time of 3.
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 3.0f), 1.0f);
}

// An ease is tested only if it has a row in kCases, so a new one needs its own.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTable, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace engine
