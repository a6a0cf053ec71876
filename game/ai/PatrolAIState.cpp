/*
 * Makes one leg of a patrol per visit. Enter checks the index and starts PatrolCO, which gives the
 * brain a move and sleeps until the mover's callback sets _arrived. The index outlives the visit,
 * so the next Enter heads for the following point.
 */
#include "game/ai/PatrolAIState.h"

#include "game/ai/AIBrain.h"
#include "game/ai/IdleAIState.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game::AI {

void PatrolAIState::DeclareFields(engine::Fields<PatrolAIState>& f) {
    f("_points", &PatrolAIState::_points);
    f("_index", &PatrolAIState::_index);
    // A smoothing time, not a speed: a larger value turns the enemy more slowly.
    f("speedRotate", &PatrolAIState::speedRotate).Min(0).Unit("s");
}

void PatrolAIState::Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer) {
    AIStateBase::Init(brain, clipPlayer);
    // Points placed under the enemy would otherwise move along with it and never be reached.
    for (auto& point : _points)
        if (auto* p = point.Get()) p->transform().SetParent(nullptr, true);
}

void PatrolAIState::Enter() {
    AIStateBase::Enter();
    // The range is tested before the element is read; an empty list fails here too, as does a
    // point that is gone.
    if (_index < 0 || _index >= static_cast<int>(_points.size()) || !_points[static_cast<size_t>(_index)]) {
        engine::Log::Error("PatrolAIState on '" + gameObject().name() + "' has no patrol point at _index " +
                           std::to_string(_index) + " (" + std::to_string(_points.size()) +
                           " points); it stands");
        return;
    }
    StartRoutine(PatrolCO());
}

void PatrolAIState::Exit() {
    AIStateBase::Exit();
    StopAllRoutines();
}

engine::Routine PatrolAIState::PatrolCO() {
    if (AIBrain* brain = Brain()) {
        // The mover keeps this callback and may call it after the state is gone, so it holds a
        // handle instead of a bare this.
        engine::Handle<PatrolAIState> self = this;
        brain->StartMove(_points[static_cast<size_t>(_index)], speedRotate, [self] {
            if (auto* patrol = self.Get()) patrol->Arrived();
        });
    }
    co_await engine::WaitUntil([this] { return _arrived; });
    // With three points, index 1 becomes 2 and index 2 becomes 0; a single point stays at 0.
    _index = _index + 1 >= static_cast<int>(_points.size()) ? 0 : _index + 1;
    _arrived = false;
    co_await engine::NextFrame();
    if (AIBrain* brain = Brain()) brain->ChangeState<IdleAIState>();
}

REGISTER_COMPONENT(PatrolAIState);

}  // namespace game::AI
