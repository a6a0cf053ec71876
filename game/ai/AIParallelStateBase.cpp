/*
 * Tracks whether a parallel state is on. Listeners of onState still see Activated() false; it is
 * true by onStart and false again by onEnd.
 */
#include "game/ai/AIParallelStateBase.h"

#include "game/ai/AIBrain.h"

namespace game::AI {

AIBrain* AIParallelStateBase::Brain() const {
    return _aiBrain.Get();
}

bool AIParallelStateBase::Init(AIBrain& brain) {
    _aiBrain = &brain;
    return true;
}

void AIParallelStateBase::Activate() {
    State();
    _activated = true;
    onStart.Raise();
}

void AIParallelStateBase::State() {
    onState.Raise();
}

void AIParallelStateBase::Deactivate() {
    _activated = false;
    onEnd.Raise();
}

}  // namespace game::AI
