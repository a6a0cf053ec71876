/*
 * Sorts the points by x, then y, and builds the hull in two sweeps, left to right and back,
 * dropping points that do not turn left.
 */
#include "platform/engine/ConvexHull.h"

#include <algorithm>

namespace engine {

namespace {
// Positive when o, a, b turn left, zero when they are in line: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // unique drops only neighbouring repeats, so it needs the sort first.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    // Andrew's monotone chain: the lower chain, then the upper one.
    std::vector<Vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (Vec2 p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // Starts at the last point but one; `lower` keeps the way back from popping the finished lower
    // chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The second sweep ends on the starting point again, so that repeat is cut.
    hull.resize(k - 1);
    return hull;
}

}  // namespace engine
