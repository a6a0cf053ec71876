// The polygons of a built single-tile mesh as a graph, with each crossing's portal worked out once,
// and the A* search over it. The search follows Detour's findPath step for step (the same costs,
// heuristic, open-list order and closest-reached fallback), so it finds the same polygons; it only
// drops Detour's per-step reference checks, hash lookups and repeated portal searches, which were
// most of a path query's time on small levels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/navigation/DetourInterop.h"

namespace engine {

// The edge shared with a neighbour, as Detour's getPortalPoints gives it: left and right seen from
// the polygon the link leaves.
struct NavPortal {
    DetourPoint left;
    DetourPoint right;
};

class NavPolyGraph {
public:
    // Every polygon of the mesh's only tile; `filter` decides, once, which may be entered and at
    // what cost per metre.
    NavPolyGraph(const dtNavMesh& mesh, const dtQueryFilter& filter);

    // Writes the polygons from `start` to `end`, or to the one whose crossing point came closest to
    // `end` when `end` cannot be reached, and returns how many: at most path.size(), keeping the
    // start's end.
    int FindPath(dtPolyRef start, dtPolyRef end, const DetourPoint& startPos, const DetourPoint& endPos,
                 std::span<dtPolyRef> path) const;
    // The portal from `from` into `to`, or null when they are not neighbours.
    const NavPortal* Portal(dtPolyRef from, dtPolyRef to) const;

private:
    struct Link {
        int neighbour;
        NavPortal portal;
        DetourPoint middle;
    };
    struct Polygon {
        int firstLink = 0;
        int linkCount = 0;
        float costPerMetre = 1.0f;
        bool passable = true;
    };
    // Search state of one polygon; stale unless its stamp is the current search's.
    struct Node {
        std::uint32_t stamp = 0;
        bool open = false;
        bool closed = false;
        int parent = -1;
        float cost = 0.0f;
        float total = 0.0f;
        DetourPoint position{};
    };

    int IndexOf(dtPolyRef ref) const { return static_cast<int>(ref - refBase_); }
    Node& Touch(int polygon) const;
    void Push(int polygon) const;
    int Pop() const;
    void Raise(int polygon) const;
    void BubbleUp(int slot, int polygon) const;
    void TrickleDown(int slot, int polygon) const;
    int WritePath(int last, std::span<dtPolyRef> path) const;

    dtPolyRef refBase_ = 0;
    std::vector<Polygon> polygons_;
    std::vector<Link> links_;
    // Search scratch, like the Detour query's: used one search at a time.
    mutable std::vector<Node> nodes_;
    mutable std::vector<int> open_;  // a binary heap on total cost, ordered as Detour's node queue
    mutable std::uint32_t stamp_ = 0;
};

}  // namespace engine
