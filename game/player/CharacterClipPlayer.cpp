/*
 * Chooses the body's clip from movement speed, scripted actions and death, and sends it to one
 * engine clip player. StartAction stores two callbacks, and the events registered by Init lead
 * back to BeginAction and OnEndAction, which call them. _inAction and _isDead lock out SetSpeed,
 * so walking cannot replace an action or death clip. ResetState releases both locks.
 */
#include "game/player/CharacterClipPlayer.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

namespace {
// Keeps tiny leftover speeds from starting the walk: 0.05 still stands, 0.06 walks.
constexpr float kIdleSpeed = 0.05f;
}

void CharacterClipPlayer::DeclareFields(engine::Fields<CharacterClipPlayer>& f) {
    f("_clipPlayer", &CharacterClipPlayer::_clipPlayer);
    f("_Idle", &CharacterClipPlayer::_Idle);
    f("_Move", &CharacterClipPlayer::_Move);
    f("_MoveEscape", &CharacterClipPlayer::_MoveEscape);
    f("_take", &CharacterClipPlayer::_take);
    f("_takeFromFloo", &CharacterClipPlayer::_takeFromFloo);
    f("_openDoor", &CharacterClipPlayer::_openDoor);
    f("_push", &CharacterClipPlayer::_push);
    f("_die", &CharacterClipPlayer::_die);
    f("_pushedDie", &CharacterClipPlayer::_pushedDie);
    f("_jump", &CharacterClipPlayer::_jump);
    f("_attack", &CharacterClipPlayer::_attack);
    f("actionPercent", &CharacterClipPlayer::actionPercent).Min(0).Max(1);
}

void CharacterClipPlayer::Init() {
    // The push and the death clips have no action moment and no end: a push holds the action state.
    for (engine::ClipTransition* clip : {&_take, &_openDoor, &_takeFromFloo, &_jump, &_attack}) {
        // The jump is in this list although it takes no callbacks, because its end event is what
        // clears _inAction.
        clip->events.Add(actionPercent, *this, [this] { BeginAction(); });
        clip->events.onEnd.Subscribe(this, &CharacterClipPlayer::OnEndAction);
    }
}

void CharacterClipPlayer::SetSpeed(float speed, bool isRun) {
    if (_isDead || _inAction) return;
    if (speed <= kIdleSpeed) {
        SetIdle();
    } else if (isRun) {
        SetRun();
    } else {
        SetMove();
    }
}

void CharacterClipPlayer::SetIdle() { Play(_Idle); }

void CharacterClipPlayer::SetMove() {
    _isRun = false;
    // Escape mode changes only the clip shown; _isRun stays false, unlike in SetRun, which plays
    // the same clip.
    Play(_escapeMode ? _MoveEscape : _Move);
}

void CharacterClipPlayer::SetRun() {
    _isRun = true;
    Play(_MoveEscape);
}

void CharacterClipPlayer::StartMove() { _moveRequested = true; }
void CharacterClipPlayer::StopMove() { _moveRequested = false; }

void CharacterClipPlayer::Take(Callback begin, Callback complete) {
    StartAction(_take, std::move(begin), std::move(complete));
}
void CharacterClipPlayer::OpenDoor(Callback begin, Callback complete) {
    StartAction(_openDoor, std::move(begin), std::move(complete));
}
void CharacterClipPlayer::TakeFromFloo(Callback begin, Callback complete) {
    StartAction(_takeFromFloo, std::move(begin), std::move(complete));
}
void CharacterClipPlayer::Attack(Callback begin, Callback complete) {
    StartAction(_attack, std::move(begin), std::move(complete));
}

void CharacterClipPlayer::Jump() {
    _inAction = true;
    Play(_jump);
}

// With no end event of its own, the lock set here lasts until ResetState or the end of another
// action clip.
void CharacterClipPlayer::Push() {
    _inAction = true;
    SetPush();
}

// These three only play a clip and leave _inAction alone, so the next SetSpeed may replace it.
void CharacterClipPlayer::SetTake() { Play(_take); }
void CharacterClipPlayer::SetOpenDoor() { Play(_openDoor); }
void CharacterClipPlayer::SetPush() { Play(_push); }

void CharacterClipPlayer::BeginAction() {
    // The slot is emptied before the call, so a callback runs at most once for each action that
    // stored it.
    if (auto begin = std::exchange(_beginCallback, nullptr)) begin();
}

// The flag is cleared before the callback, so code called from it already sees InAction() as
// false.
void CharacterClipPlayer::OnEndAction() {
    _inAction = false;
    if (auto complete = std::exchange(_completeCallback, nullptr)) complete();
    SetIdle();
}

void CharacterClipPlayer::SetDie() {
    // Stays set until ResetState, which keeps SetSpeed from replacing the death clip with idle or
    // walking.
    _isDead = true;
    _moveRequested = false;
    Play(_die);
}

void CharacterClipPlayer::SetPushed() {
    _isDead = true;
    _moveRequested = false;
    Play(_pushedDie);
}

void CharacterClipPlayer::ResetState() {
    _moveRequested = false;
    _isDead = false;
    _inAction = false;
    SetIdle();
}

// The lock and callbacks are stored before Play, so they are ready for the clip's first event.
// There is one pair of slots: a new action replaces the callbacks of the one before it.
void CharacterClipPlayer::StartAction(const engine::ClipTransition& clip, Callback begin, Callback complete) {
    _inAction = true;
    _beginCallback = std::move(begin);
    _completeCallback = std::move(complete);
    Play(clip);
}

void CharacterClipPlayer::Play(const engine::ClipTransition& clip) {
    if (auto* player = _clipPlayer.Get()) player->Play(clip);
}

REGISTER_COMPONENT(CharacterClipPlayer);

}  // namespace game
