// The base of a state that runs beside the enemy's exclusive state: Activate
// runs State (raising onState) and then raises onStart; Deactivate raises onEnd.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

namespace game::AI {

class AIBrain;

class AIParallelStateBase : public engine::Component {
public:
    engine::Event<> onStart;
    engine::Event<> onState;
    engine::Event<> onEnd;

    // False, with the reason logged, when the state cannot work.
    virtual bool Init(AIBrain& brain);
    virtual void Activate();
    virtual void State();
    virtual void Deactivate();

    bool Activated() const { return _activated; }

protected:
    AIBrain* Brain() const;

private:
    bool _activated = false;
    engine::Handle<AIBrain> _aiBrain;
};

}  // namespace game::AI
