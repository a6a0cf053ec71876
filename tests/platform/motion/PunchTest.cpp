/*
 * Checks a punch, a decaying swing around rest, given time, strength, vibrato and elasticity.
 * Sample walks through one punch and reduces it to the height of each swing and the lowest value,
 * which the tests then compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/motion/Punch.h"

namespace engine {
namespace {

TEST(Punch, StartsAndEndsAtRest) {
    EXPECT_EQ(PunchValue(0.0f, 0.2f, 10, 1.0f), 0.0f);
    EXPECT_EQ(PunchValue(1.0f, 0.2f, 10, 1.0f), 0.0f);
    EXPECT_EQ(PunchValue(1.5f, 0.2f, 10, 1.0f), 0.0f);
    EXPECT_NEAR(PunchValue(0.9999f, 0.2f, 10, 1.0f), 0.0f, 1e-4f);
}

// Samples the punch densely: the peak of each swing and how often it crosses rest.
struct Swings {
    std::vector<float> peaks;
    // Keeps its sign, unlike the peaks, to show how far the punch swings below rest.
    float lowest = 0.0f;
};

Swings Sample(float strength, int vibrato, float elasticity) {
    Swings swings;
    float peak = 0.0f;
    constexpr int kSteps = 10000;
    // Leaves out both ends, where the punch is at rest.
    for (int i = 1; i < kSteps; ++i) {
        float value = PunchValue(static_cast<float>(i) / kSteps, strength, vibrato, elasticity);
        swings.lowest = std::min(swings.lowest, value);
        // A change of sign closes a swing. Zeros are skipped, so a sample exactly at rest neither
        // ends a swing nor starts one.
        if (value != 0.0f && peak != 0.0f && (value > 0.0f) != (peak > 0.0f)) {
            swings.peaks.push_back(std::fabs(peak));
            peak = 0.0f;
        }
        if (std::fabs(value) > std::fabs(peak)) peak = value;
    }
    // No crossing follows the last swing, so its peak is added here.
    swings.peaks.push_back(std::fabs(peak));
    return swings;
}

TEST(Punch, SwingsVibratoTimesWithShrinkingPeaks) {
    Swings swings = Sample(0.2f, 10, 1.0f);
    ASSERT_EQ(swings.peaks.size(), 10u);
    EXPECT_LE(swings.peaks.front(), 0.2f);
    EXPECT_GT(swings.peaks.front(), 0.18f);
    for (size_t i = 1; i < swings.peaks.size(); ++i) EXPECT_LT(swings.peaks[i], swings.peaks[i - 1]);
}

TEST(Punch, ElasticityScalesTheSwingsBackPastRest) {
    // Without elasticity the backward swings are flattened to rest.
    EXPECT_EQ(Sample(0.2f, 10, 0.0f).lowest, 0.0f);
    float full = Sample(0.2f, 10, 1.0f).lowest;
    float half = Sample(0.2f, 10, 0.5f).lowest;
    EXPECT_LT(full, -0.1f);
    EXPECT_NEAR(half, full / 2.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
