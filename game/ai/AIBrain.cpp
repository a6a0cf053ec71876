/*
 * Starts an enemy's states and switches between them. Init checks the content before it changes
 * anything, then hands the brain to the states, the mover and the finder, and enters the first
 * state. From then on a sighting goes from the finder's onFinded to TargetFinded, which gives the
 * target to the attack state and switches to it. The short forwarding methods let states reach the
 * mover and the finder, and do nothing when the handle is empty.
 */
#include "game/ai/AIBrain.h"

#include <unordered_set>

#include "game/ai/AttackAIState.h"
#include "game/ai/FindEnemyAIState.h"
#include "game/ai/IdleAIState.h"
#include "game/ai/MoverAI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game::AI {

using engine::Log;

void AIBrain::DeclareFields(engine::Fields<AIBrain>& f) {
    f("_moverAI", &AIBrain::_moverAI);
    f("_findEnemyAIState", &AIBrain::_findEnemyAIState);
    f("_startState", &AIBrain::_startState);
}

bool AIBrain::Init() {
    std::vector<AIStateBase*> states = gameObject().GetComponents<AIStateBase>();
    engine::ClipPlayer* clipPlayer = gameObject().GetComponentInChildren<engine::ClipPlayer>();
    if (std::string problem = CheckContent(states, clipPlayer != nullptr); !problem.empty()) {
        Log::Error("Enemy '" + gameObject().name() + "' is left out: " + problem);
        return false;
    }
    // CheckContent has refused an empty handle for either, so both can be dereferenced here.
    MoverAI& mover = *_moverAI.Get();
    FindEnemyAIState& finder = *_findEnemyAIState.Get();

    _stateByType.clear();
    for (AIStateBase* state : states) {
        state->Init(*this, clipPlayer);
        _stateByType.emplace(typeid(*state), state);
    }
    mover.Init(*this, clipPlayer);
    if (!finder.Init(*this)) {
        Log::Error("Enemy '" + gameObject().name() + "' is left out: its enemy finder cannot start");
        return false;
    }
    finder.onFinded.Subscribe(this, &AIBrain::TargetFinded);
    // This comes before the first state is entered: AttackAIState switches the finder off on
    // entry, and activating afterwards would undo that when it is the start state. Without an
    // attack state a sighting leads nowhere, so Init leaves the finder off.
    if (HasState<AttackAIState>()) finder.Activate();

    if (AIStateBase* start = FindStartState(states)) {
        ChangeState(*start);
    } else {
        ChangeState<IdleAIState>();
    }
    return true;
}

std::string AIBrain::CheckContent(const std::vector<AIStateBase*>& states, bool hasClipPlayer) const {
    if (!_moverAI) return "no mover (_moverAI)";
    if (!_findEnemyAIState) return "no enemy finder (_findEnemyAIState)";
    std::unordered_set<std::type_index> seen;
    for (AIStateBase* state : states) {
        // _stateByType holds one state per class and emplace would silently drop a second, so two
        // IdleAIState components are refused here.
        if (!seen.insert(typeid(*state)).second) return "a second " + state->TypeName();
        if (std::string missing = state->MissingContent(hasClipPlayer); !missing.empty())
            return state->TypeName() + " " + missing;
    }
    if (std::string missing = _moverAI->MissingContent(hasClipPlayer); !missing.empty())
        return _moverAI->TypeName() + " " + missing;
    // FindStartState gives null both for no name and for an unknown one; the second is the error.
    if (!_startState.empty() && !FindStartState(states))
        return "_startState names '" + _startState + "', which is not one of its states";
    return {};
}

AIStateBase* AIBrain::FindStartState(const std::vector<AIStateBase*>& states) const {
    if (_startState.empty()) return nullptr;
    for (AIStateBase* state : states)
        if (state->TypeName() == _startState) return state;
    return nullptr;
}

// The new state is recorded before its Enter runs, so a change made from inside Enter exits the
// right state. Changing to the active state exits and re-enters it.
void AIBrain::ChangeState(AIStateBase& newState) {
    if (AIStateBase* active = _activeState.Get()) active->Exit();
    _activeState = &newState;
    newState.Enter();
}

AIStateBase* AIBrain::Lookup(std::type_index type) const {
    auto it = _stateByType.find(type);
    return it == _stateByType.end() ? nullptr : it->second.Get();
}

void AIBrain::LogMissingState(const std::string& type) const {
    AIStateBase* active = _activeState.Get();
    Log::Error("Enemy '" + gameObject().name() + "' has no " + type + "; it stays in " +
               (active ? active->TypeName() : std::string("no state")));
}

// The target is set before the change because AttackAIState starts its chase on entry.
void AIBrain::TargetFinded(engine::GameObject* target) {
    AttackAIState* attack = GetState<AttackAIState>();
    if (!attack) return;
    attack->SetTarget(target);
    ChangeState<AttackAIState>();
}

void AIBrain::ActivateFindEnemy() {
    if (auto* finder = Finder()) finder->Activate();
}

void AIBrain::DeativateFindEnemy() {
    if (auto* finder = Finder()) finder->Deactivate();
}

void AIBrain::FinishMove() {
    if (auto* mover = Mover()) mover->FinishMove();
}

// Without a mover the callback is dropped and not called.
void AIBrain::StartMove(engine::Handle<engine::GameObject> target, std::function<void()> callBack) {
    if (auto* mover = Mover()) mover->StartMove(target, std::move(callBack));
}

void AIBrain::StartMove(engine::Handle<engine::GameObject> target, float smoothTurn,
                        std::function<void()> callBack) {
    if (auto* mover = Mover()) mover->StartMove(target, smoothTurn, std::move(callBack));
}

MoverAI* AIBrain::Mover() const {
    return _moverAI.Get();
}
FindEnemyAIState* AIBrain::Finder() const {
    return _findEnemyAIState.Get();
}

void AIBrain::OnDestroy() {
    if (auto* finder = Finder()) finder->onFinded.Unsubscribe(this, &AIBrain::TargetFinded);
}

REGISTER_COMPONENT(AIBrain);

}  // namespace game::AI
