// Glue between the engine's value types and Detour's C-style interface.
#pragma once

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    void operator()(unsigned char* data) const { dtFree(data); }
};

template <typename T>
using DetourPtr = std::unique_ptr<T, DetourDeleter>;

// Detour's default filter test, which its library does not export: the polygon has an included
// flag and no excluded one.
inline bool PassesFilter(const dtQueryFilter& filter, const dtPoly& poly) {
    return (poly.flags & filter.getIncludeFlags()) != 0 && (poly.flags & filter.getExcludeFlags()) == 0;
}

// A point as Detour's functions take it.
using DetourPoint = std::array<float, 3>;

inline DetourPoint ToDetour(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromDetour(const float* v) {
    return {v[0], v[1], v[2]};
}
// `count` points laid out one after the other, three floats each.
inline std::vector<Vec3> FromDetour(const float* points, int count) {
    std::vector<Vec3> result;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) result.push_back(FromDetour(points + 3 * i));
    return result;
}

}  // namespace engine
