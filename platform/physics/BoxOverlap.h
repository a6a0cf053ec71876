// Whether two turned boxes overlap, by the separating axis test: three face axes of each box and
// the nine crosses of their edges. Boxes that only touch overlap.
#pragma once

#include <LinearMath/btTransform.h>

namespace engine {

bool BoxesOverlap(const btTransform& a, const btVector3& halfExtentsA, const btTransform& b,
                  const btVector3& halfExtentsB);

}  // namespace engine
