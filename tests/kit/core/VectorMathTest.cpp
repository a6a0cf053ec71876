/*
 * Checks VectorMath's list operations and its comparison with a tolerance on small vectors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kit/core/VectorMath.h"

namespace Lumeno::Testing {
namespace {

using Core::VectorMath;
using engine::Vec3;

// Exact comparison works here because the inputs and results, such as 5.5, have exact float
// values.
bool Same(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

TEST(VectorMathTest, SumsAndProductsPerComponent) {
    const std::vector<Vec3> list = {{1, 2, 3}, {4, -5, 6}, {0.5f, 1, -2}};
    EXPECT_TRUE(Same(VectorMath::Add(list), {5.5f, -2, 7}));
    // The first element is subtracted too, starting from zero: 0 - 1 - 4 - 0.5 = -5.5.
    EXPECT_TRUE(Same(VectorMath::Substract(list), {-5.5f, 2, -7}));
    EXPECT_TRUE(Same(VectorMath::Multiply(list), {2, -10, -36}));
    // An empty list gives the neutral value: zero for a sum, one for a product.
    EXPECT_TRUE(Same(VectorMath::Add({}), {0, 0, 0}));
    EXPECT_TRUE(Same(VectorMath::Multiply({}), {1, 1, 1}));
}

TEST(VectorMathTest, ApproximatelyAllowsTheGivenDifferencePerComponent) {
    EXPECT_TRUE(VectorMath::Approximately({1, 2, 3}, {1.1f, 1.9f, 3}, 0.11f));
    EXPECT_FALSE(VectorMath::Approximately({1, 2, 3}, {1, 2, 3.2f}, 0.11f));
    EXPECT_TRUE(VectorMath::Approximately({1, 2, 3}, {1, 2, 3}, 0));
}

}  // namespace
}  // namespace Lumeno::Testing
