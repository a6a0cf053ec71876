// The base of an enemy's exclusive states. Entering runs State (raising
// onState) and then raises onStart; leaving raises onEnd. A subclass runs its
// own steps after the base part on entry and its own cleanup after it on exit.
#pragma once

#include <string>
#include <vector>

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

namespace game::AI {

class AIBrain;

class AIStateBase : public engine::Component {
public:
    engine::Event<> onStart;
    engine::Event<> onState;
    engine::Event<> onEnd;

    virtual void Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer);
    virtual void State();
    virtual void Enter();
    virtual void Exit();

    // What the scene left out that this state cannot work without; empty when nothing.
    virtual std::string MissingContent(bool hasClipPlayer) const;

    bool IsActive() const { return _isActive; }

protected:
    AIBrain* Brain() const;
    engine::ClipPlayer* ClipPlayer() const { return _clipPlayer.Get(); }
    // Each does nothing without a clip player or a clip.
    void PlayClip(const engine::ClipTransition& clip) const;
    void PlayRandomClip(const std::vector<engine::ClipTransition>& clips) const;

private:
    engine::Handle<AIBrain> _aiBrain;
    engine::Handle<engine::ClipPlayer> _clipPlayer;
    bool _isActive = false;
};

}  // namespace game::AI
