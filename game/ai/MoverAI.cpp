/*
 * Holds what the movers share: starting and replacing moves, the finish events, turning and clip
 * playback. StartMove runs a MoveCO supplied by the subclass, which calls back into Rotate and
 * PlayClip. Init must come first, since it supplies the clip player.
 */
#include "game/ai/MoverAI.h"

#include "game/ai/AIBrain.h"
#include "game/world/YawTurn.h"

namespace game::AI {

void MoverAI::DeclareFields(engine::Fields<MoverAI>& f) {
    f("_move", &MoverAI::_move);
    f("_idle", &MoverAI::_idle);
    f("_speed", &MoverAI::_speed).Min(0).Unit("m/s");
    f("_smoothTurn", &MoverAI::_smoothTurn).Min(0).Unit("s");
    f("_distanceToFinish", &MoverAI::_distanceToFinish).Min(0).Unit("m");
}

void MoverAI::Init(AIBrain& brain, engine::Handle<engine::ClipPlayer> clipPlayer) {
    _aiBrain = &brain;
    _clipPlayer = clipPlayer;
}

void MoverAI::StartMove(engine::Handle<engine::GameObject> target, std::function<void()> callBack) {
    // Ends the old move's routines, so two moves never steer at once; onFinishMove is not raised
    // for the replaced move.
    StopAllRoutines();
    StartRoutine(MoveCO(target, std::move(callBack)));
}

void MoverAI::StartMove(engine::Handle<engine::GameObject> target, float smoothTurn,
                        std::function<void()> callBack) {
    StopAllRoutines();
    StartRoutine(MoveCO(target, smoothTurn, std::move(callBack)));
}

void MoverAI::FinishMove() {
    // The target and flag are cleared before the event, so a listener already sees IsMove() false
    // and no target.
    _target.Reset();
    _isMove = false;
    onFinishMove.Raise();
}

void MoverAI::Stop() {
    onFinishMove.Raise();
}

void MoverAI::Rotate(engine::Vec3 direction, float smoothTurn) {
    // _turnSmoothVelocity carries the turning speed from one call to the next, which keeps the
    // smoothing continuous over frames.
    TurnYawToward(transform(), direction, _turnSmoothVelocity, smoothTurn);
}

std::string MoverAI::MissingContent(bool hasClipPlayer) const {
    if (!hasClipPlayer) return "needs a clip player on its object or an active child";
    if (!_move.clip) return "has no walking clip (_move)";
    if (!_idle.clip) return "has no standing clip (_idle)";
    return {};
}

void MoverAI::PlayClip(const engine::ClipTransition& clip) const {
    // Does nothing when the player is gone or the clip is unset.
    if (auto* player = _clipPlayer.Get(); player && clip.clip) player->Play(clip);
}

}  // namespace game::AI
