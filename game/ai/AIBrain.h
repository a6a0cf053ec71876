// The thinking part of an enemy: it holds the state components of its own
// object, keeps one of them active, and runs the enemy finder beside it. The
// states decide every change; the brain registers, looks up and switches.
//
// A state is registered under its exact class only, so asking for a base
// class does not find a state of a class derived from it.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/ai/AIStateBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class FindEnemyAIState;
class MoverAI;

class AIBrain final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<AIBrain>& f);

    // Declared for listeners; the brain itself never raises it.
    engine::Event<> onArrived;

    // Starts the enemy in its start state (IdleAIState when none is named). False, with the
    // reason logged, when the enemy's content does not let it think: it is then left out.
    bool Init();

    // Exits the active state, when there is one, then enters `newState`.
    void ChangeState(AIStateBase& newState);
    // The same for the state registered under TState; when the brain holds none the change
    // is logged and refused, and the active state stays active.
    template <class TState>
    void ChangeState() {
        if (AIStateBase* next = Lookup(typeid(TState))) {
            ChangeState(*next);
        } else {
            LogMissingState(engine::ShortTypeName(typeid(TState)));
        }
    }
    // Null when the brain holds no state of exactly that class.
    template <class TState>
    TState* GetState() const {
        return static_cast<TState*>(Lookup(typeid(TState)));
    }
    template <class TState>
    bool HasState() const {
        return Lookup(typeid(TState)) != nullptr;
    }
    AIStateBase* GetActiveState() const { return _activeState.Get(); }

    // The finder saw `target`: with an attack state, attack it.
    void TargetFinded(engine::GameObject* target);
    void ActivateFindEnemy();
    void DeativateFindEnemy();

    void FinishMove();
    void StartMove(engine::Handle<engine::GameObject> target, std::function<void()> callBack);
    void StartMove(engine::Handle<engine::GameObject> target, float smoothTurn,
                   std::function<void()> callBack);

    MoverAI* Mover() const;
    FindEnemyAIState* Finder() const;

    void OnDestroy() override;

private:
    AIStateBase* Lookup(std::type_index type) const;
    void LogMissingState(const std::string& type) const;
    // Why the enemy cannot be initialised, or empty.
    std::string CheckContent(const std::vector<AIStateBase*>& states, bool hasClipPlayer) const;
    AIStateBase* FindStartState(const std::vector<AIStateBase*>& states) const;

    engine::Handle<MoverAI> _moverAI;
    engine::Handle<FindEnemyAIState> _findEnemyAIState;
    // The class name of the state entered at Init, one of this object's states.
    std::string _startState;

    engine::Handle<AIStateBase> _activeState;
    std::unordered_map<std::type_index, engine::Handle<AIStateBase>> _stateByType;
};

}  // namespace game::AI
