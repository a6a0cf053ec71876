#include "platform/navigation/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {

namespace {

constexpr int kVertsPerPoly = 6;
constexpr unsigned short kWalkFlag = 1;
constexpr float kMaxEdgeLength = 12.0f;          // metres
constexpr float kMaxSimplificationError = 1.3f;  // cells
constexpr int kMinRegionCells = 8 * 8;           // smaller islands are dropped
constexpr int kMergeRegionCells = 20 * 20;       // smaller regions merge into a neighbour
constexpr float kDetailSampleCells = 6.0f;
constexpr float kDetailMaxErrorCells = 1.0f;

// Hands Recast's warnings and errors to the engine log.
class RecastLog final : public rcContext {
public:
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_PROGRESS) return;
        std::string text = "NavMesh: " + std::string(message, length);
        if (category == RC_LOG_ERROR)
            Log::Error(text);
        else
            Log::Warning(text);
    }
};

struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

constexpr float kInfinity = std::numeric_limits<float>::infinity();

template <typename T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Level triangles as Recast takes them: flat arrays, with an area id per triangle.
struct TriangleSoup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    // Every box corner's, the left-out faces' too: leaving a face out must not move the grid.
    float bmin[3] = {kInfinity, kInfinity, kInfinity};
    float bmax[3] = {-kInfinity, -kInfinity, -kInfinity};

    int VertCount() const { return static_cast<int>(verts.size() / 3); }
    int TriCount() const { return static_cast<int>(areas.size()); }
};

enum class Underside { Keep, Skip };

void AddBox(const NavBox& box, bool walkable, Underside underside, float minWalkableNormalY,
            TriangleSoup& soup) {
    for (const NavBox::Triangle& triangle : box.Triangles()) {
        for (Vec3 v : triangle) {
            const float p[3] = {v.x, v.y, v.z};
            rcVmin(soup.bmin, p);
            rcVmax(soup.bmax, p);
        }
        Vec3 normal = Vec3::Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).Normalized();
        // Turned more down than sideways, so that rounding never drops a wall.
        if (underside == Underside::Skip && normal.y < -0.5f) continue;
        int first = soup.VertCount();
        for (Vec3 v : triangle) soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
        soup.tris.insert(soup.tris.end(), {first, first + 1, first + 2});
        bool ground = walkable && normal.y > minWalkableNormalY;
        soup.areas.push_back(ground ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
}

// The boxes' extent seen from above.
struct PlanBounds {
    double minX = std::numeric_limits<double>::infinity(), minZ = minX;
    double maxX = -minX, maxZ = -minX;

    void Add(Vec3 p) {
        minX = std::min<double>(minX, p.x);
        maxX = std::max<double>(maxX, p.x);
        minZ = std::min<double>(minZ, p.z);
        maxZ = std::max<double>(maxZ, p.z);
    }
    static PlanBounds Of(const NavBox& box) {
        PlanBounds bounds;
        for (Vec3 p : box.Footprint()) bounds.Add(p);
        return bounds;
    }
    bool Overlaps(const PlanBounds& other, double margin) const {
        return other.minX <= maxX + margin && other.maxX >= minX - margin && other.minZ <= maxZ + margin &&
               other.maxZ >= minZ - margin;
    }
};

// What the underside check asks of a box, worked out once per box.
struct BoxExtent {
    PlanBounds plan;
    float minY = 0.0f;
    float maxY = 0.0f;
};

// The walkable boxes' extents, then the obstacles'.
std::vector<BoxExtent> Extents(const NavMeshSource& source) {
    std::vector<BoxExtent> extents;
    for (const std::vector<NavBox>* list : {&source.walkable, &source.obstacles})
        for (const NavBox& box : *list) extents.push_back({PlanBounds::Of(box), box.MinY(), box.MaxY()});
    return extents;
}

// A walkable box's underside only ever serves as the ceiling over what lies beneath it. With
// nothing reaching below its top anywhere near it, rasterising the underside across the whole
// footprint is wasted work (a floor's underside is most of what a level rasterises). Near
// enough to matter is two cells: a box rasterised into the columns this one covers, or into
// their neighbours, which the ledge filter compares each walkable span with.
Underside UndersideOf(size_t box, const std::vector<BoxExtent>& extents, float cellSize) {
    constexpr float kTolerance = 1e-4f;  // a box standing on this one may reach a hair lower after rotation
    const float top = extents[box].maxY - kTolerance;
    for (size_t other = 0; other < extents.size(); ++other)
        if (other != box && extents[other].minY < top &&
            extents[box].plan.Overlaps(extents[other].plan, 2 * cellSize))
            return Underside::Keep;
    return Underside::Skip;
}

// Walkable boxes go first: where an obstacle overlaps the ground, the span it adds on top
// then keeps the obstacle's area instead of taking the ground's.
TriangleSoup LevelTriangles(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    float minWalkableNormalY = std::cos(settings.maxSlope * kDeg2Rad);
    const std::vector<BoxExtent> extents = Extents(source);
    TriangleSoup soup;
    for (size_t i = 0; i < source.walkable.size(); ++i)
        AddBox(source.walkable[i], true, UndersideOf(i, extents, settings.cellSize), minWalkableNormalY,
               soup);
    for (const NavBox& box : source.obstacles) AddBox(box, false, Underside::Keep, minWalkableNormalY, soup);
    return soup;
}

// Rasterised as solid, an obstacle already blocks the ground it stands on, but one lower than
// the climb height would be stepped onto; marking its whole volume closes it, and the erosion
// that follows then keeps the agent's radius clear around it.
void CarveObstacle(rcContext& context, const NavBox& box, float cellHeight, rcCompactHeightfield& compact) {
    std::vector<float> outline;
    for (Vec3 p : box.Footprint()) outline.insert(outline.end(), {p.x, p.y, p.z});
    // Two cells of slack either way: the span on the obstacle's top is rounded up to the grid,
    // and the rounding itself may land a cell off.
    const float slack = 2 * cellHeight;
    rcMarkConvexPolyArea(&context, outline.data(), static_cast<int>(outline.size() / 3), box.MinY() - slack,
                         box.MaxY() + slack, RC_NULL_AREA, compact);
}

std::string_view SettingsProblem(const NavMeshBuildSettings& s) {
    // Written as !(x > 0) so that NaN is refused too.
    if (!(s.cellSize > 0.0f)) return "cellSize must be above 0";
    if (!(s.cellHeight > 0.0f)) return "cellHeight must be above 0";
    if (!(s.agentHeight > 0.0f)) return "agentHeight must be above 0";
    if (!(s.agentRadius >= 0.0f)) return "agentRadius must not be negative";
    if (!(s.maxClimb >= 0.0f)) return "maxClimb must not be negative";
    if (!(s.maxSlope >= 0.0f && s.maxSlope < 90.0f)) return "maxSlope must be in [0, 90)";
    return {};
}

NavMeshData Fail(std::string_view reason) {
    Log::Error("NavMesh: " + std::string(reason));
    return {};
}

int CellsAtLeast(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell));
}
// A climb of a whole number of cells must not lose one to rounding.
int CellsAtMost(float length, float cell) {
    return static_cast<int>(std::floor(length / cell + 1e-3f));
}

// The weighted median of `values` (value, weight).
double WeightedMedian(std::vector<std::pair<double, double>> values) {
    std::sort(values.begin(), values.end());
    double total = 0.0;
    for (auto& [value, weight] : values) total += weight;
    double seen = 0.0;
    for (auto& [value, weight] : values)
        if ((seen += weight) >= total / 2) return value;
    return values.back().first;
}

// Where most of the boxes' area lies, seen from above: the area-weighted median of their centres.
std::pair<double, double> AreaWeightedMiddle(const std::vector<const NavBox*>& boxes) {
    std::vector<std::pair<double, double>> xs, zs;
    for (const NavBox* box : boxes) {
        // Tiny boxes still count a little, so that a level of points has a middle.
        double area = 4.0 * box->halfExtents.x * box->halfExtents.z + 1e-6;
        xs.emplace_back(box->center.x, area);
        zs.emplace_back(box->center.z, area);
    }
    return {WeightedMedian(std::move(xs)), WeightedMedian(std::move(zs))};
}

}  // namespace

std::optional<std::string> NavGridProblem(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    std::vector<const NavBox*> boxes;
    std::vector<const std::string*> names;
    auto gather = [&](const std::vector<NavBox>& list, const std::vector<std::string>& listNames) {
        for (size_t i = 0; i < list.size(); ++i) {
            boxes.push_back(&list[i]);
            names.push_back(i < listNames.size() ? &listNames[i] : nullptr);
        }
    };
    gather(source.walkable, source.walkableNames);
    gather(source.obstacles, source.obstacleNames);
    auto name = [&](size_t i) {
        return names[i] ? "collider '" + *names[i] + "'" : "box #" + std::to_string(i);
    };
    if (!(settings.cellSize > 0.0f)) return std::nullopt;  // the settings check reports it

    PlanBounds bounds;
    std::vector<std::vector<Vec3>> footprints;
    for (size_t i = 0; i < boxes.size(); ++i) {
        footprints.push_back(boxes[i]->Footprint());
        for (Vec3 p : footprints.back()) {
            if (!std::isfinite(p.x) || !std::isfinite(p.z)) return name(i) + " does not lie at a finite place";
            bounds.Add(p);
        }
    }
    const double cells = std::ceil((bounds.maxX - bounds.minX) / settings.cellSize) *
                         std::ceil((bounds.maxZ - bounds.minZ) / settings.cellSize);
    if (boxes.empty() || cells <= kMaxNavGridCells) return std::nullopt;

    // The box to blame reaches farthest from where most of the level's ground lies.
    const auto [middleX, middleZ] = AreaWeightedMiddle(boxes);
    size_t farthest = 0;
    double farthestReach = -1.0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        double reach = 0.0;
        for (Vec3 p : footprints[i]) reach = std::max({reach, std::fabs(p.x - middleX), std::fabs(p.z - middleZ)});
        if (reach > farthestReach) {
            farthest = i;
            farthestReach = reach;
        }
    }
    std::ostringstream text;
    text << std::fixed << std::setprecision(0) << "the walkable area needs a navigation grid of " << cells
         << " cells, more than the " << kMaxNavGridCells << " (2048 x 2048) a level may have; " << name(farthest)
         << " reaches farthest out";
    return text.str();
}

NavMeshData BuildNavMeshData(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    if (std::string_view problem = SettingsProblem(settings); !problem.empty()) return Fail(problem);
    if (source.walkable.empty()) return Fail("no walkable boxes to build from");
    if (auto problem = NavGridProblem(source, settings)) return Fail(*problem);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    config.walkableHeight = CellsAtLeast(settings.agentHeight, settings.cellHeight);
    config.walkableClimb = CellsAtMost(settings.maxClimb, settings.cellHeight);
    config.walkableRadius = CellsAtLeast(settings.agentRadius, settings.cellSize);
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / settings.cellSize);
    config.maxSimplificationError = kMaxSimplificationError;
    config.minRegionArea = kMinRegionCells;
    config.mergeRegionArea = kMergeRegionCells;
    config.maxVertsPerPoly = kVertsPerPoly;
    config.detailSampleDist = settings.cellSize * kDetailSampleCells;
    config.detailSampleMaxError = settings.cellHeight * kDetailMaxErrorCells;

    TriangleSoup soup = LevelTriangles(source, settings);
    rcVcopy(config.bmin, soup.bmin);
    rcVcopy(config.bmax, soup.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    RecastLog context;
    RecastPtr<rcHeightfield> solid{rcAllocHeightfield()};
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return Fail("could not allocate the height field");
    if (!rcRasterizeTriangles(&context, soup.verts.data(), soup.VertCount(), soup.tris.data(),
                              soup.areas.data(), soup.TriCount(), *solid, config.walkableClimb))
        return Fail("could not rasterise the level");
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact{rcAllocCompactHeightfield()};
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return Fail("could not build the compact height field");
    solid.reset();
    for (const NavBox& box : source.obstacles) CarveObstacle(context, box, config.ch, *compact);
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
        return Fail("could not erode the ground");
    if (!rcBuildDistanceField(&context, *compact)) return Fail("could not build the distance field");
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return Fail("could not build the regions");

    RecastPtr<rcContourSet> contours{rcAllocContourSet()};
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return Fail("could not build the contours");
    std::string counts = " (" + std::to_string(source.walkable.size()) + " walkable boxes, " +
                         std::to_string(source.obstacles.size()) + " obstacles)";
    if (contours->nconts == 0) return Fail("nothing walkable was built" + counts);

    RecastPtr<rcPolyMesh> polys{rcAllocPolyMesh()};
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys))
        return Fail("could not build the polygons" + counts);
    if (polys->npolys == 0) return Fail("nothing walkable was built" + counts);
    RecastPtr<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail()};
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return Fail("could not build the height detail");
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kWalkFlag;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) return Fail("could not pack the mesh" + counts);
    return {DetourPtr<unsigned char>(bytes), size};
}

}  // namespace engine
