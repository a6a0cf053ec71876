/*
 * Checks that the seed determines the draws and that integer and float ranges keep their bounds,
 * including empty and reversed ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Random.h"

namespace engine {
namespace {

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    auto draw = [] {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(Random::Range(0, 1000));
        return out;
    };
    Random::InitState(99);
    auto first = draw();
    Random::InitState(99);
    EXPECT_EQ(draw(), first);
}

TEST(RandomTest, IntegerRangesExcludeTheirEndAndEmptyRangesGiveTheirStart) {
    Random::InitState(1);
    bool sawLow = false, sawHigh = false;
    // 500 draws over 18 possible values make missing either end very unlikely, and the fixed seed
    // makes the outcome repeatable.
    for (int i = 0; i < 500; ++i) {
        int v = Random::Range(3, 21);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 20);
        sawLow |= v == 3;
        sawHigh |= v == 20;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed integer range counts as empty, unlike the float one below.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatRangesStayInsideTheirBoundsInEitherOrder) {
    Random::InitState(2);
    for (int i = 0; i < 500; ++i) {
        float v = Random::Range(2.0f, -1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 2.0f);
    }
}

}  // namespace
}  // namespace engine
