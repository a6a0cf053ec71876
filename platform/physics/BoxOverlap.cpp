#include "platform/physics/BoxOverlap.h"

#include <cmath>

namespace engine {

// Worked in a's frame. The tolerances are those of Bullet's box-box contact test, so that a pair
// overlaps here exactly when that test finds contact points for it.
bool BoxesOverlap(const btTransform& a, const btVector3& halfExtentsA, const btTransform& b,
                  const btVector3& halfExtentsB) {
    const btMatrix3x3 r = a.getBasis().transposeTimes(b.getBasis());  // r[i][j]: a's axis i · b's axis j
    const btVector3 t = (b.getOrigin() - a.getOrigin()) * a.getBasis();
    btMatrix3x3 q;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) q[i][j] = std::fabs(r[i][j]);

    for (int i = 0; i < 3; ++i)
        if (std::fabs(t[i]) > halfExtentsA[i] + halfExtentsB.dot(q[i])) return false;
    for (int j = 0; j < 3; ++j)
        if (std::fabs(t.dot(r.getColumn(j))) > halfExtentsA.dot(q.getColumn(j)) + halfExtentsB[j]) return false;

    // Nearly parallel edges make a cross of almost no length; the margin keeps it from separating.
    constexpr float kParallelMargin = 1e-5f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) q[i][j] += kParallelMargin;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float distance = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            const float reach = halfExtentsA[i1] * q[i2][j] + halfExtentsA[i2] * q[i1][j] +
                                halfExtentsB[j1] * q[i][j2] + halfExtentsB[j2] * q[i][j1];
            if (distance - reach > SIMD_EPSILON) return false;
        }
    }
    return true;
}

}  // namespace engine
