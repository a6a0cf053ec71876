/*
 * Lends the enemy's movement to a SplineFollower for as long as the state lasts. Init finds the
 * follower, Enter sets it up and switches it on, and Exit switches it off and hides the sign.
 * Nothing here changes the state, so the end has to come from elsewhere.
 */
#include "game/ai/PatrolPathAIState.h"

#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentRegistry.h"

namespace game::AI {

namespace em = ExtensionMethods;

void PatrolPathAIState::DeclareFields(engine::Fields<PatrolPathAIState>& f) {
    f("_spline", &PatrolPathAIState::_spline);
    f("_move", &PatrolPathAIState::_move);
    f("_alert", &PatrolPathAIState::_alert);
    f("_speed", &PatrolPathAIState::_speed).Unit("m/s");
}

void PatrolPathAIState::Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer) {
    AIStateBase::Init(brain, clipPlayer);
    _follower = GetComponent<engine::SplineFollower>();
}

void PatrolPathAIState::Enter() {
    AIStateBase::Enter();
    PlayClip(_move);
    if (auto* follower = _follower.Get()) {
        // The path and speed are set before the follower is enabled, so it does not start on old
        // values.
        follower->SetPath(_spline.Get());
        follower->SetSpeed(_speed);
        follower->SetEnabled(true);
    }
    em::Activate(_alert);
}

void PatrolPathAIState::Exit() {
    AIStateBase::Exit();
    // Left enabled, the follower would go on moving the enemy during the next state.
    if (auto* follower = _follower.Get()) follower->SetEnabled(false);
    em::Deactivate(_alert);
}

// Returns the first lack it finds, so a scene with several shows them one at a time.
std::string PatrolPathAIState::MissingContent(bool hasClipPlayer) const {
    if (!hasClipPlayer) return "needs a clip player on its object or an active child";
    if (!_move.clip) return "has no walking clip (_move)";
    if (!_spline) return "has no spline (_spline)";
    if (!_alert) return "has no alert sign (_alert)";
    // Looked up afresh instead of read from _follower, so the answer does not depend on Init
    // having run.
    if (!GetComponent<engine::SplineFollower>()) return "needs a SplineFollower on its object";
    return {};
}

REGISTER_COMPONENT(PatrolPathAIState);

}  // namespace game::AI
