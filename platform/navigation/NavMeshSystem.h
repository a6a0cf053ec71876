// The navigation of the running scene: its mesh and the agents that walk on it.
//
// Content marks the colliders the mesh is built from with the collider field "navigation":
//   "Walkable"  the top of the collider is ground agents may walk on (floors, ramps, stairs);
//   "Obstacle"  agents keep clear of the collider's footprint (walls, furniture).
// Box colliders count as the turned boxes they are, spheres and capsules as their bounding
// boxes. Only active and enabled colliders count, as they stand when the scene has loaded.
//
// The system comes into being with the first agent; whatever else needs paths in a scene
// without agents makes sure it exists before the scene loads. The last mesh built is kept, so a
// scene whose geometry is the one it was built from (a level loaded again) takes it as it is.
#pragma once

#include <memory>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/TickList.h"
#include "platform/navigation/NavMesh.h"

namespace engine {

class NavMeshAgent;

class NavMeshSystem final : public EngineSystem {
public:
    // Builds the mesh from the scene's colliders as they are now and puts every running agent
    // back onto it where its transform stands, keeping its destination.
    void Rebuild();
    // Null when the scene has no walkable ground or its build failed.
    const NavMesh* mesh() const { return _active ? _mesh.get() : nullptr; }

    // A path over the running scene's mesh; Invalid when there is no engine or no mesh.
    static NavPath CalculatePath(Vec3 from, Vec3 to);

    // Agents add themselves when they awake; they move in the order they did.
    void Add(NavMeshAgent& agent);

    void OnSceneLoaded() override { Rebuild(); }
    void AfterUpdate(float dt) override;

private:
    std::unique_ptr<NavMesh> _mesh;  // the last one built, and the source it was built from
    NavMeshSource _meshSource;
    bool _active = false;  // whether it is the running scene's
    TickList<NavMeshAgent> _agents;
};

}  // namespace engine
