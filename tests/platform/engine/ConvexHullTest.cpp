/*
 * Checks the corner count of hulls over inputs with inner, collinear, repeated and too few points,
 * then that an inner point is absent from the result.
 */
#include "platform/engine/ConvexHull.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

TEST(ConvexHull, KeepsTheOuterCornersOnly) {
    struct {
        std::vector<Vec2> points;
        std::size_t corners;
    } cases[] = {
        {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {1, 3}}, 4},
        {{{0, 0}, {2, 0}, {4, 0}, {2, 3}}, 3},  // a point on a side is no corner
        {{{1, 1}, {1, 1}, {1, 1}}, 1},
        {{{0, 0}, {4, 4}}, 2},
    };
    // Only the size is compared, so the order and the starting corner of the hull stay open.
    for (auto& c : cases) EXPECT_EQ(ConvexHull(c.points).size(), c.corners);
    auto square = ConvexHull({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}});
    EXPECT_TRUE(std::find(square.begin(), square.end(), Vec2(2, 2)) == square.end());
}

}  // namespace
}  // namespace engine
