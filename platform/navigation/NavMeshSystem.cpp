#include "platform/navigation/NavMeshSystem.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSceneSource.h"

namespace engine {

void NavMeshSystem::Rebuild() {
    NavMeshSource source = GatherNavMeshSource(Engine::Current());
    // A scene without walkable ground (a menu, a loading screen) simply has no mesh.
    std::unique_ptr<NavMesh> built = source.walkable.empty() ? nullptr : NavMesh::Build(source);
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
