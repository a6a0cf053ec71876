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
    std::erase_if(_agents, [](const Handle<NavMeshAgent>& h) { return !h; });
    for (const Handle<NavMeshAgent>& handle : _agents)
        if (NavMeshAgent* agent = handle.Get()) agent->MoveToMesh(_mesh.get());
}

NavPath NavMeshSystem::CalculatePath(Vec3 from, Vec3 to) {
    NavMeshSystem* system = Engine::FindCurrentSystem<NavMeshSystem>();
    if (!system || !system->_mesh) return {};
    return system->_mesh->CalculatePath(from, to);
}

void NavMeshSystem::Add(NavMeshAgent& agent) {
    _agents.emplace_back(agent);
}

void NavMeshSystem::AfterUpdate(float dt) {
    std::erase_if(_agents, [](const Handle<NavMeshAgent>& h) { return !h; });
    // Agents that awake during the pass move from the next frame on.
    const size_t count = _agents.size();
    for (size_t i = 0; i < count; ++i) {
        NavMeshAgent* agent = _agents[i].Get();
        if (!agent || !agent->isActiveAndEnabled()) continue;
        Engine::Guarded(*agent, "navigation step", [&] { agent->Advance(dt); });
    }
}

}  // namespace engine
