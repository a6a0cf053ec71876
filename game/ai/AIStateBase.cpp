/*
 * Gives exclusive states their entry, exit and clip playing. The active flag changes before the
 * events are raised, so IsActive() is already true in onState and onStart, and already false in
 * onEnd.
 */
#include "game/ai/AIStateBase.h"

#include "game/ai/AIBrain.h"
#include "game/flow/ExtensionMethods.h"

namespace game::AI {

AIBrain* AIStateBase::Brain() const {
    return _aiBrain.Get();
}

void AIStateBase::Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer) {
    _aiBrain = &brain;
    _clipPlayer = clipPlayer;
}

void AIStateBase::State() {
    onState.Raise();
}

void AIStateBase::Enter() {
    _isActive = true;
    State();
    onStart.Raise();
}

void AIStateBase::Exit() {
    _isActive = false;
    onEnd.Raise();
}

// The base state needs nothing from the scene; a subclass with requirements overrides this.
std::string AIStateBase::MissingContent(bool) const {
    return {};
}

void AIStateBase::PlayClip(const engine::ClipTransition& clip) const {
    if (auto* player = ClipPlayer(); player && clip.clip) player->Play(clip);
}

void AIStateBase::PlayRandomClip(const std::vector<engine::ClipTransition>& clips) const {
    if (clips.empty() || !ClipPlayer()) return;
    // The picked entry may itself have no clip; PlayClip then plays nothing.
    if (const auto* clip = ExtensionMethods::RandomItem(clips)) PlayClip(*clip);
}

}  // namespace game::AI
