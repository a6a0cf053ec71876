#include "platform/navigation/NavStringPull.h"

#include <DetourCommon.h>

namespace engine {

namespace {

// Corners as Detour appends them: one equal to the last is not added again.
class CornerWriter {
public:
    explicit CornerWriter(std::span<float> corners) : corners_(corners) {}

    // False once no more corners fit.
    bool Append(const float* p) {
        if (count_ > 0 && dtVequal(&corners_[static_cast<size_t>(count_ - 1) * 3], p)) return true;
        dtVcopy(&corners_[static_cast<size_t>(count_) * 3], p);
        return ++count_ < Capacity();
    }
    int Count() const { return count_; }

private:
    int Capacity() const { return static_cast<int>(corners_.size() / 3); }

    std::span<float> corners_;
    int count_ = 0;
};

// One side of the funnel: its far point and the path index of the portal it came from. Points are
// held by pointer (into the graph's portals or the pulled ends), not copied.
struct FunnelSide {
    const float* point;
    int index = 0;
    bool atEnd = false;  // the point is the path's end
};

// Which way a side of the funnel closes in: the area sign that turns toward the other side, for the
// right one; the left's is its negation (exact in floating point).
constexpr float kRightTurn = 1.0f;

// Moves `side` in to the portal point `next` when that narrows the funnel without crossing `other`;
// true when it would cross, which makes `other`'s point the next corner. The side is set field by
// field: copying a whole FunnelSide in stalled on store forwarding.
bool CrossesOver(const float* apex, FunnelSide& side, const FunnelSide& other, const float* next, int index,
                 bool last, float turn) {
    if (turn * dtTriArea2D(apex, side.point, next) > 0.0f) return false;  // it would widen
    if (dtVequal(apex, side.point) || turn * dtTriArea2D(apex, other.point, next) > 0.0f) {
        side.point = next;
        side.index = index;
        side.atEnd = last;
        return false;
    }
    return true;
}

}  // namespace

int StraightenPath(const dtNavMeshQuery& query, const NavPolyGraph& graph, const DetourPoint& start,
                   const DetourPoint& end, std::span<const dtPolyRef> polygons, std::span<float> corners) {
    const int count = static_cast<int>(polygons.size());
    if (count == 0 || corners.size() < 3) return 0;
    DetourPoint from, to;
    if (dtStatusFailed(query.closestPointOnPolyBoundary(polygons.front(), start.data(), from.data())) ||
        dtStatusFailed(query.closestPointOnPolyBoundary(polygons.back(), end.data(), to.data())))
        return 0;

    CornerWriter writer(corners);
    if (!writer.Append(from.data())) return writer.Count();
    if (count > 1) {
        const float* apex = from.data();
        FunnelSide left{apex}, right{apex};
        for (int i = 0; i < count; ++i) {
            const float* portalLeft = to.data();
            const float* portalRight = to.data();
            const bool last = i + 1 >= count;
            if (!last) {
                const NavPortal* portal =
                    graph.Portal(polygons[static_cast<size_t>(i)], polygons[static_cast<size_t>(i + 1)]);
                if (!portal) return 0;
                portalLeft = portal->left.data();
                portalRight = portal->right.data();
                // Starting right on the first portal: it narrows nothing.
                float t;
                if (i == 0 && dtDistancePtSegSqr2D(apex, portalLeft, portalRight, t) < dtSqr(0.001f))
                    continue;
            }

            FunnelSide* corner = nullptr;
            if (CrossesOver(apex, right, left, portalRight, i, last, kRightTurn))
                corner = &left;
            else if (CrossesOver(apex, left, right, portalLeft, i, last, -kRightTurn))
                corner = &right;
            if (corner) {
                apex = corner->point;
                if (!writer.Append(apex) || corner->atEnd) return writer.Count();
                // Go on from the corner's portal, with the funnel closed on it.
                i = corner->index;
                for (FunnelSide* side : {&left, &right}) {
                    side->point = apex;
                    side->index = i;
                    side->atEnd = false;
                }
            }
        }
    }
    writer.Append(to.data());
    return writer.Count();
}

}  // namespace engine
