// Turns level boxes into the data of a single-tile Detour mesh, through the Recast voxel pipeline.
#pragma once

#include "platform/navigation/DetourInterop.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshSource.h"

namespace engine {

struct NavMeshData {
    DetourPtr<unsigned char> bytes;
    int size = 0;
};

// Empty data, with the reason logged, when the settings are unusable or nothing walkable remains.
NavMeshData BuildNavMeshData(const NavMeshSource& source, const NavMeshBuildSettings& settings);

}  // namespace engine
