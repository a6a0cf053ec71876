// The base of an enemy's movers: walks the enemy to a fixed or moving target
// and tells the caller once when it has come within reach. It never finishes
// a move by itself; the caller does, or starts the next one.
//
// Two forms: the chase form turns with the mover's own smoothing, the patrol
// form with the one it is given.
#pragma once

#include <functional>
#include <string>

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class AIBrain;

class MoverAI : public engine::Component {
public:
    static void DeclareFields(engine::Fields<MoverAI>& f);

    engine::Event<> onStartMove;
    engine::Event<> onFinishMove;
    // Raised on every frame the mover is within reach of its target.
    engine::Event<> onArrived;

    virtual void Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer);
    // Holds still without forgetting the target.
    virtual void Stop();
    // Turns about the vertical toward `direction`, the short way, smoothed over `smoothTurn`
    // seconds of game time; a direction shorter than 0.1 leaves the heading as it is.
    virtual void Rotate(engine::Vec3 direction, float smoothTurn);
    virtual void FinishMove();
    virtual void Move() = 0;
    virtual void Wait() = 0;
    // Each ends the mover's running move first.
    void StartMove(engine::Handle<engine::GameObject> target, std::function<void()> callBack);
    void StartMove(engine::Handle<engine::GameObject> target, float smoothTurn,
                   std::function<void()> callBack);

    // What the scene left out that the mover cannot work without; empty when nothing.
    virtual std::string MissingContent(bool hasClipPlayer) const;

    bool IsMove() const { return _isMove; }
    engine::GameObject* Target() const { return _target.Get(); }
    float DistanceToFinish() const { return _distanceToFinish; }

protected:
    virtual engine::Routine MoveCO(engine::Handle<engine::GameObject> target,
                                   std::function<void()> callBack) = 0;
    virtual engine::Routine MoveCO(engine::Handle<engine::GameObject> target, float smoothTurn,
                                   std::function<void()> callBack) = 0;
    void PlayClip(const engine::ClipTransition& clip) const;

    engine::ClipTransition _move;
    engine::ClipTransition _idle;
    float _speed = 3.0f;
    float _smoothTurn = 0.1f;
    float _distanceToFinish = 1.0f;
    engine::Handle<AIBrain> _aiBrain;
    engine::Handle<engine::GameObject> _target;
    float _turnSmoothVelocity = 0.0f;
    bool _isMove = false;
    engine::Handle<engine::ClipPlayer> _clipPlayer;
};

}  // namespace game::AI
