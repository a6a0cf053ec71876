/*
 * Flattens the mesh's first tile into arrays of polygons and links, then runs A* over them.
 * FindPath takes the cheapest open polygon off a binary heap, improves its neighbours through the
 * stored links, and remembers the one nearest the end in case the goal is never reached. WritePath
 * then follows the parents back to the start. The search state lives in mutable members that the
 * const methods share, so two searches on one graph must not overlap.
 */
#include "platform/navigation/NavPolyGraph.h"

#include <DetourCommon.h>

#include <algorithm>

namespace engine {

namespace {

// Detour's own heuristic scale: a hair under the straight-line distance, so that the estimate never
// overshoots the true cost.
constexpr float kHeuristicScale = 0.999f;

// `index` counts vertices, not floats: vertex 4 starts at float 12.
DetourPoint Vertex(const dtMeshTile& tile, int index) {
    const float* v = &tile.verts[index * 3];
    return {v[0], v[1], v[2]};
}

}  // namespace

// Without a tile the arrays stay empty. FindPath and Portal index them unchecked, so the refs they
// are given must come from this mesh's tile.
NavPolyGraph::NavPolyGraph(const dtNavMesh& mesh, const dtQueryFilter& filter) {
    const dtMeshTile* tile = mesh.getTile(0);
    if (!tile || !tile->header) return;
    refBase_ = mesh.getPolyRefBase(tile);
    const int polyCount = tile->header->polyCount;
    polygons_.resize(static_cast<size_t>(polyCount));
    nodes_.resize(static_cast<size_t>(polyCount));
    // A polygon is pushed only while its open flag is clear, so the heap never outgrows this.
    open_.reserve(static_cast<size_t>(polyCount));
    for (int i = 0; i < polyCount; ++i) {
        const dtPoly& poly = tile->polys[i];
        Polygon& polygon = polygons_[static_cast<size_t>(i)];
        polygon.firstLink = static_cast<int>(links_.size());
        polygon.costPerMetre = filter.getAreaCost(poly.getArea());
        polygon.passable = PassesFilter(filter, poly);
        // In Detour's order, and each neighbour's portal taken from the first link to it, as
        // getPortalPoints finds it.
        for (unsigned int l = poly.firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
            const dtLink& link = tile->links[l];
            if (!link.ref) continue;
            const dtLink* first = &link;
            for (unsigned int k = poly.firstLink; k != l; k = tile->links[k].next)
                if (tile->links[k].ref == link.ref) {
                    first = &tile->links[k];
                    break;
                }
            // Edge e runs from vertex e to the next one round the outline: in a polygon of four,
            // edge 3 runs from vertex 3 back to vertex 0.
            NavPortal portal{Vertex(*tile, poly.verts[first->edge]),
                             Vertex(*tile, poly.verts[(first->edge + 1) % poly.vertCount])};
            DetourPoint middle;
            for (int axis = 0; axis < 3; ++axis)
                middle[axis] = (portal.left[axis] + portal.right[axis]) * 0.5f;
            links_.push_back({IndexOf(link.ref), portal, middle});
        }
        // A polygon's links lie side by side, so a start and a count are enough to walk them.
        polygon.linkCount = static_cast<int>(links_.size()) - polygon.firstLink;
    }
}

// Resets a node the first time the current search meets it. A search thus pays for the polygons it
// reaches instead of clearing the whole array beforehand.
NavPolyGraph::Node& NavPolyGraph::Touch(int polygon) const {
    Node& node = nodes_[static_cast<size_t>(polygon)];
    if (node.stamp != stamp_) node = Node{stamp_};
    return node;
}

int NavPolyGraph::FindPath(dtPolyRef start, dtPolyRef end, const DetourPoint& startPos,
                           const DetourPoint& endPos, std::span<dtPolyRef> path) const {
    if (path.empty()) return 0;
    if (start == end) {
        path[0] = start;
        return 1;
    }
    if (++stamp_ == 0) {  // wrapped: no node may keep a stamp that could come round again
        std::fill(nodes_.begin(), nodes_.end(), Node{});
        // Stamp 0 marks a node no search has touched, so a search must not run under it.
        stamp_ = 1;
    }
    open_.clear();
    const int first = IndexOf(start), goal = IndexOf(end);

    Node& startNode = Touch(first);
    startNode.position = startPos;
    // Nothing has been travelled yet, so the total is the estimate alone.
    startNode.total = dtVdist(startPos.data(), endPos.data()) * kHeuristicScale;
    startNode.open = true;
    Push(first);
    int closest = first;
    float closestHeuristic = startNode.total;

    while (!open_.empty()) {
        const int best = Pop();
        Node& bestNode = nodes_[static_cast<size_t>(best)];
        bestNode.open = false;
        bestNode.closed = true;
        // The goal ends the search when it leaves the heap, not when it is first reached, since a
        // cheaper way in may still turn up until then.
        if (best == goal) {
            closest = best;
            break;
        }
        const Polygon& polygon = polygons_[static_cast<size_t>(best)];
        for (int l = polygon.firstLink; l < polygon.firstLink + polygon.linkCount; ++l) {
            const Link& link = links_[static_cast<size_t>(l)];
            // Going straight back to the parent cannot help; the start's parent of -1 matches no
            // neighbour. The filter is asked about polygons being entered, so the start itself is
            // not tested.
            if (link.neighbour == bestNode.parent || !polygons_[static_cast<size_t>(link.neighbour)].passable)
                continue;
            Node& next = Touch(link.neighbour);
            if (!next.open && !next.closed) next.position = link.middle;  // first reached: fixed from now on

            // The leg is charged at the rate of the polygon being crossed, not the one entered: 3
            // m at cost 2 adds 6. Entering the goal also adds the last leg to the end position, so
            // 1 m more at cost 1 gives 7, with no estimate left.
            float cost = bestNode.cost +
                         dtVdist(bestNode.position.data(), next.position.data()) * polygon.costPerMetre;
            float heuristic = 0.0f;
            if (link.neighbour == goal)
                cost += dtVdist(next.position.data(), endPos.data()) *
                        polygons_[static_cast<size_t>(goal)].costPerMetre;
            else
                heuristic = dtVdist(next.position.data(), endPos.data()) * kHeuristicScale;
            const float total = cost + heuristic;
            // An equal total is no improvement, so the route found first stays.
            if ((next.open || next.closed) && total >= next.total) continue;

            next.parent = best;
            // A closed polygon reached more cheaply is opened again and pushed anew below.
            next.closed = false;
            next.cost = cost;
            next.total = total;
            if (next.open) {
                // The total has just dropped while the polygon sits in the heap, so its slot may
                // now be too low.
                Raise(link.neighbour);
            } else {
                next.open = true;
                Push(link.neighbour);
            }
            // The strict comparison keeps the earlier of two equally near polygons.
            if (heuristic < closestHeuristic) {
                closestHeuristic = heuristic;
                closest = link.neighbour;
            }
        }
    }
    return WritePath(closest, path);
}

int NavPolyGraph::WritePath(int last, std::span<dtPolyRef> path) const {
    int length = 0;
    for (int n = last; n >= 0; n = nodes_[static_cast<size_t>(n)].parent) ++length;
    // Too long for the buffer: keep the start's end, as Detour does.
    int n = last;
    // With a length of 5 and room for 3, this steps back twice, dropping the two polygons nearest
    // the end; the loop below then fills slots 2 to 0 backwards.
    for (int skip = length; skip > static_cast<int>(path.size()); --skip)
        n = nodes_[static_cast<size_t>(n)].parent;
    const int count = std::min(length, static_cast<int>(path.size()));
    // The polygon index fills the low bits of a Detour reference, so joining it to the tile's base
    // undoes IndexOf.
    for (int i = count - 1; i >= 0; --i, n = nodes_[static_cast<size_t>(n)].parent)
        path[static_cast<size_t>(i)] = refBase_ | static_cast<dtPolyRef>(n);
    return count;
}

// The pointer leads into links_, which does not change after construction, so it holds as long as
// the graph does.
const NavPortal* NavPolyGraph::Portal(dtPolyRef from, dtPolyRef to) const {
    const Polygon& polygon = polygons_[static_cast<size_t>(IndexOf(from))];
    const int target = IndexOf(to);
    for (int l = polygon.firstLink; l < polygon.firstLink + polygon.linkCount; ++l)
        if (links_[static_cast<size_t>(l)].neighbour == target) return &links_[static_cast<size_t>(l)].portal;
    return nullptr;
}

// The open list keeps Detour's node-queue layout exactly: among equal totals, which node comes out
// first decides which of two equally short paths is found.
void NavPolyGraph::Push(int polygon) const {
    open_.push_back(polygon);
    BubbleUp(static_cast<int>(open_.size()) - 1, polygon);
}

// The last entry is taken out and sinks in from the root to fill the gap. The heap must not be
// empty.
int NavPolyGraph::Pop() const {
    const int top = open_.front();
    const int last = open_.back();
    open_.pop_back();
    if (!open_.empty()) TrickleDown(0, last);
    return top;
}

// Moving up is enough because a total only ever falls while its polygon is open. The polygon must
// be in the heap, or the search would yield a slot past its end.
void NavPolyGraph::Raise(int polygon) const {
    auto slot = std::find(open_.begin(), open_.end(), polygon);
    BubbleUp(static_cast<int>(slot - open_.begin()), polygon);
}

// Treats `slot` as a hole: dearer parents slide down into it and the polygon is written once,
// where it stops. From slot 5 the way up is 2, then 0. An equal parent stays above.
void NavPolyGraph::BubbleUp(int slot, int polygon) const {
    const float total = nodes_[static_cast<size_t>(polygon)].total;
    int parent = (slot - 1) / 2;
    while (slot > 0 && nodes_[static_cast<size_t>(open_[static_cast<size_t>(parent)])].total > total) {
        open_[static_cast<size_t>(slot)] = open_[static_cast<size_t>(parent)];
        slot = parent;
        parent = (slot - 1) / 2;
    }
    open_[static_cast<size_t>(slot)] = polygon;
}

// Sinks the hole to the bottom without comparing against `polygon`, pulling up the cheaper child,
// or the left one on a tie, and lets BubbleUp lift the polygon from there. Popping from totals 1,
// 3, 2, 5 moves 2 to the root and puts 5 in its place, giving 2, 3, 5.
void NavPolyGraph::TrickleDown(int slot, int polygon) const {
    const int size = static_cast<int>(open_.size());
    auto totalAt = [&](int i) { return nodes_[static_cast<size_t>(open_[static_cast<size_t>(i)])].total; };
    int child = slot * 2 + 1;
    while (child < size) {
        if (child + 1 < size && totalAt(child) > totalAt(child + 1)) ++child;
        open_[static_cast<size_t>(slot)] = open_[static_cast<size_t>(child)];
        slot = child;
        child = slot * 2 + 1;
    }
    BubbleUp(slot, polygon);
}

}  // namespace engine
