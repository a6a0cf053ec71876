#include "platform/navigation/NavMeshSystem.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSceneSource.h"

namespace engine {

void NavMeshSystem::Rebuild() {
    const Engine& engine = Engine::Current();
    NavMeshSource source = GatherNavMeshSource(engine);
    // The old mesh stays alive until no agent stands on it any more.
    std::unique_ptr<NavMesh> old;
    _active = false;
    if (auto problem = NavGridProblem(source, {})) {
        Log::Error("Scene '" + engine.ActiveSceneName() + "': " + *problem);
    } else if (!source.walkable.empty()) {  // a scene without walkable ground (a menu) simply has no mesh
        // The build is deterministic: the same boxes give the same mesh.
        if (!_mesh || source != _meshSource) {
            old = std::exchange(_mesh, NavMesh::Build(source));
            _meshSource = std::move(source);
        }
        _active = _mesh != nullptr;
    }
    _agents.ForEach([this](NavMeshAgent& agent) { agent.MoveToMesh(mesh()); });
}

NavPath NavMeshSystem::CalculatePath(Vec3 from, Vec3 to) {
    NavMeshSystem* system = Engine::FindCurrentSystem<NavMeshSystem>();
    const NavMesh* mesh = system ? system->mesh() : nullptr;
    if (!mesh) return {};
    return mesh->CalculatePath(from, to);
}

void NavMeshSystem::Add(NavMeshAgent& agent) { _agents.Add(agent); }

void NavMeshSystem::AfterUpdate(float dt) {
    _agents.Tick("navigation step", [dt](NavMeshAgent& agent) { agent.Advance(dt); });
}

}  // namespace engine
