// Component-wise sums and products over lists of vectors.
#pragma once

#include <span>

#include "platform/engine/Math.h"

namespace Lumeno::Core {

class VectorMath {
public:
    static engine::Vec3 Add(std::span<const engine::Vec3> vectors);
    // Zero minus every vector.
    static engine::Vec3 Substract(std::span<const engine::Vec3> vectors);
    static engine::Vec3 Multiply(std::span<const engine::Vec3> vectors);
    static bool Approximately(engine::Vec3 a, engine::Vec3 b, float allowedDifference);
};

}  // namespace Lumeno::Core
