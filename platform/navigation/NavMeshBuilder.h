// Turns level boxes into the data of a single-tile Detour mesh, through the Recast voxel pipeline.
#pragma once

#include <optional>
#include <string>

#include "platform/navigation/DetourInterop.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshSource.h"

namespace engine {

struct NavMeshData {
    DetourPtr<unsigned char> bytes;
    int size = 0;
};

// The build covers the boxes with one grid of cells. A bigger one is refused before anything is
// allocated: 2048 x 2048 cells (307 m square at the default 0.15 m), whose build takes seconds and
// peaks near 200 MB.
inline constexpr double kMaxNavGridCells = 2048.0 * 2048.0;

// Why the boxes need a grid beyond that bound, naming the box that reaches farthest out; nothing
// when the grid fits.
std::optional<std::string> NavGridProblem(const NavMeshSource& source, const NavMeshBuildSettings& settings);

// Empty data, with the reason logged, when the settings are unusable, the grid would be too big
// or nothing walkable remains.
NavMeshData BuildNavMeshData(const NavMeshSource& source, const NavMeshBuildSettings& settings);

}  // namespace engine
