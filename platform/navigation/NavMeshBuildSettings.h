#pragma once

namespace engine {

// The agent the mesh is built for and the voxel size of the build. Metres and degrees.
struct NavMeshBuildSettings {
    float cellSize = 0.15f;
    float cellHeight = 0.05f;
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlope = 45.0f;
};

}  // namespace engine
