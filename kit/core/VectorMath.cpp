#include "kit/core/VectorMath.h"

#include <cmath>

namespace Lumeno::Core {

engine::Vec3 VectorMath::Add(std::span<const engine::Vec3> vectors) {
    engine::Vec3 sum{0, 0, 0};
    for (const auto& v : vectors) sum = sum + v;
    return sum;
}

engine::Vec3 VectorMath::Substract(std::span<const engine::Vec3> vectors) {
    engine::Vec3 difference{0, 0, 0};
    for (const auto& v : vectors) difference = difference - v;
    return difference;
}

engine::Vec3 VectorMath::Multiply(std::span<const engine::Vec3> vectors) {
    engine::Vec3 product{1, 1, 1};
    for (const auto& v : vectors) product = {product.x * v.x, product.y * v.y, product.z * v.z};
    return product;
}

bool VectorMath::Approximately(engine::Vec3 a, engine::Vec3 b, float allowedDifference) {
    return std::fabs(a.x - b.x) <= allowedDifference && std::fabs(a.y - b.y) <= allowedDifference &&
           std::fabs(a.z - b.z) <= allowedDifference;
}

}  // namespace Lumeno::Core
