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
    std::unique_ptr<NavMesh> built;
    if (auto problem = NavGridProblem(source, {})) {
        Log::Error("Scene '" + engine.ActiveSceneName() + "': " + *problem);
    } else if (!source.walkable.empty()) {  // a scene without walkable ground (a menu) simply has no mesh
        built = NavMesh::Build(source);
    }
    // The old mesh stays alive until no agent stands on it any more.
    std::unique_ptr<NavMesh> old = std::exchange(_mesh, std::move(built));
    _agents.ForEach([this](NavMeshAgent& agent) { agent.MoveToMesh(_mesh.get()); });
}

NavPath NavMeshSystem::CalculatePath(Vec3 from, Vec3 to) {
    NavMeshSystem* system = Engine::FindCurrentSystem<NavMeshSystem>();
    if (!system || !system->_mesh) return {};
    return system->_mesh->CalculatePath(from, to);
}

void NavMeshSystem::Add(NavMeshAgent& agent) { _agents.Add(agent); }

void NavMeshSystem::AfterUpdate(float dt) {
    _agents.Tick("navigation step", [dt](NavMeshAgent& agent) { agent.Advance(dt); });
}

}  // namespace engine
