/*
 * Runs a push as one routine: approach, final turn, grab, then a step per frame until the prop has
 * gone its distance. SetTarget starts it and sets _pushing, which LetGo or StopAtDeath clears at
 * the end. The tweens and PushStep move _parent, and the prop follows because it hangs under this
 * component's transform. The prop can vanish during a wait, so its handle is resolved again before
 * it is used afterwards.
 */
#include "game/player/CharacterPush.h"

#include <cmath>

#include "game/flow/ExtensionMethods.h"
#include "game/player/CharacterMove.h"
#include "game/player/Health.h"
#include "game/world/PushedObject.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/motion/Tweens.h"

namespace game {

namespace em = ExtensionMethods;
using engine::Vec3;

namespace {
constexpr float kMaxPushAngle = 30.0f;
constexpr float kPushClipSpeed = 2.0f;
// The turn to the grab point takes this share of the walk there.
constexpr float kApproachTurnShare = 0.2f;

// Measures yaw from +z and ignores height: (0, 0, 1) gives 0 degrees, (1, 0, 0) gives 90 and (-1,
// 0, 0) gives -90.
float YawTowards(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * engine::kRad2Deg;
}
}  // namespace

void CharacterPush::DeclareFields(engine::Fields<CharacterPush>& f) {
    f("_parent", &CharacterPush::_parent);
    f("_pushStart", &CharacterPush::_pushStart);
    f("_push", &CharacterPush::_push);
    f("_move", &CharacterPush::_move);
    f("_idle", &CharacterPush::_idle);
    f("_speedMove", &CharacterPush::_speedMove).Min(0);
    f("_speedPush", &CharacterPush::_speedPush).Min(0);
    f("_durationFinalRotate", &CharacterPush::_durationFinalRotate).Min(0).Unit("s");
    f("_distanceStop", &CharacterPush::_distanceStop).Min(0);
}

void CharacterPush::Init(engine::Handle<CharacterMove> move,
                         engine::Handle<engine::FloatingJoystick> joystick,
                         engine::Handle<engine::ClipPlayer> clipPlayer, engine::Handle<Health> health) {
    _characterMove = move;
    _joystick = joystick;
    _clipPlayer = clipPlayer;
    // The body belongs to _parent, so that field must be set before Init; otherwise the velocity
    // reset in PushCO is skipped.
    if (auto* parent = _parent.Get()) _body = parent->GetComponent<engine::Rigidbody>();
    if (auto* h = health.Get()) h->onDie.Subscribe(this, &CharacterPush::StopAtDeath);
}

void CharacterPush::SetTarget(PushedObject& pushedObject) {
    if (_pushing) return;
    if (!_parent) {
        engine::Log::Error("CharacterPush on '" + gameObject().name() + "' has no '_parent' to move");
        return;
    }
    // Set before the routine starts: should it end within StartRoutine, LetGo has already cleared
    // the flag, and setting it afterwards would block all later pushes.
    _pushing = true;
    _routine = StartRoutine(PushCO(engine::Handle<PushedObject>(&pushedObject)));
    if (!_routine) _pushing = false;
}

// The target comes as a handle by value because the routine outlives the call that started it; a
// reference to the caller's handle would dangle after the first wait.
engine::Routine CharacterPush::PushCO(engine::Handle<PushedObject> target) {
    // Deactivate leaves the body's velocity alone, so it is cleared separately, once FixedUpdate
    // can no longer write a new one.
    if (auto* move = _characterMove.Get()) move->Deactivate();
    // What the walk left on the body would carry the character on past the tweens.
    if (auto* body = _body.Get()) body->SetVelocity(Vec3::Zero());
    HideJoystick();
    PushedObject* prop = target.Get();
    if (!prop) {
        LetGo();
        co_return;
    }
    prop->Deactivate();
    engine::Log::Info("The player pushes '" + prop->gameObject().name() + "'");

    const Vec3 start = prop->transform().position();
    engine::GameObject* grab = prop->GetNearInteractPosition(_parent->transform().position());
    engine::GameObject* ahead = prop->RotatePosition();
    if (!grab || !ahead) {
        engine::Log::Error("Pushable '" + prop->gameObject().name() +
                           "' needs '_interactPoints' and '_rotatePosition'; it is not pushed");
        LetGo();
        co_return;
    }
    // Both values are copied out here, so the waits below do not depend on the grab objects still
    // existing.
    const Vec3 grabPoint = grab->transform().position();
    const Vec3 direction = ahead->transform().position() - grabPoint;

    StartApproach(grabPoint);
    co_await engine::WaitUntil([this, grabPoint] { return Arrived(grabPoint); });
    // Arrival can be noticed before the tweens have ended; left running, they would pull against
    // the final turn.
    _approachTurn.Kill();
    _approachWalk.Kill();

    engine::Tweens::Rotate(_parent->transform(), {0.0f, YawTowards(direction), 0.0f}, _durationFinalRotate);
    Play(_pushStart);
    co_await engine::WaitSeconds(_durationFinalRotate);

    engine::ClipPlay pushClip = Play(_push);
    // Speed 0 holds the push clip still until PushStep sees the joystick point ahead.
    pushClip.SetSpeed(0.0f);
    // The old parent is stored before SetParent replaces it, since ReleaseProp needs it to put the
    // prop back. If the prop has gone, nothing is grabbed and the loop below ends at once.
    if ((prop = target.Get())) {
        engine::Transform* parent = prop->transform().parent();
        _carriedParent = parent ? &parent->gameObject() : nullptr;
        _carried = &prop->gameObject();
        prop->transform().SetParent(&transform());
    }
    em::Activate(_joystick);

    // Measures the straight line from where the prop stood at the start, not the path covered. The
    // test precedes each step, so the last one may overshoot by up to one frame's movement.
    while ((prop = target.Get()) && Vec3::Distance(start, prop->transform().position()) < prop->Distance()) {
        PushStep(pushClip);
        co_await engine::NextFrame();
    }
    // LetGo shows the joystick again right away, so this call serves for its Reset, which comes
    // before movement is switched back on.
    HideJoystick();
    Play(_idle);
    LetGo();
}

void CharacterPush::StartApproach(Vec3 grabPoint) {
    engine::Transform& mover = _parent->transform();
    Play(_move);
    // The walk's length follows the frame time of the frame the push starts in.
    const float duration = _speedMove * engine::Time::deltaTime();
    // _speedMove acts as a number of frames, so a larger value means a slower walk: 100 at a frame
    // time of 0.02 s gives a walk of 2 s and a turn of 0.4 s.
    _approachTurn = engine::Tweens::Rotate(mover, {0.0f, YawTowards(grabPoint - mover.position()), 0.0f},
                                           duration * kApproachTurnShare);
    // Cleared before the tween is created, because the previous push left it true and Arrived
    // would then succeed at once.
    _approachOver = false;
    // The callback holds a handle instead of a bare pointer, so it does nothing if this component
    // has gone by the time the walk ends.
    _approachWalk = engine::Tweens::Move(mover, grabPoint, duration)
                        .OnComplete([self = engine::Handle<CharacterPush>(this)] {
                            if (auto* push = self.Get()) push->_approachOver = true;
                        });
}

bool CharacterPush::Arrived(Vec3 grabPoint) const {
    // A grip set off from the character's origin never comes that close; the walk's end also counts.
    return _approachOver || Vec3::Distance(transform().position(), grabPoint) < _distanceStop;
}

// Facing +z, an input of (0.5, 1) is about 27 degrees off and moves the pair, while (1, 1) is 45
// degrees off and holds both pair and clip. Tilt does not affect the speed; a zero input is
// rejected before its angle is taken.
void CharacterPush::PushStep(engine::ClipPlay& pushClip) {
    auto* joystick = _joystick.Get();
    const engine::Vec2 input = joystick ? joystick->Direction() : engine::Vec2{};
    const Vec3 forward = transform().forward();
    const bool ahead =
        input.SqrMagnitude() > 0.0f && Vec3::Angle({input.x, 0.0f, input.y}, forward) < kMaxPushAngle;
    if (ahead) {
        engine::Transform& mover = _parent->transform();
        mover.SetPosition(mover.position() + forward * (_speedPush * engine::Time::deltaTime()));
    }
    pushClip.SetSpeed(ahead ? kPushClipSpeed : 0.0f);
}

// Also serves the early exits of PushCO, where nothing is carried yet and ReleaseProp merely
// clears empty handles.
void CharacterPush::LetGo() {
    ReleaseProp();
    em::Activate(_joystick);
    if (auto* move = _characterMove.Get()) move->Activate();
    _pushing = false;
}

// Unlike LetGo, this turns neither the joystick nor movement back on. The routine is stopped first
// so that it cannot start another tween, and the tweens are killed through the parent object
// because the final turn is not kept in a member.
void CharacterPush::StopAtDeath() {
    if (!_pushing) return;
    StopRoutine(_routine);
    if (auto* parent = _parent.Get()) engine::Tweens::Kill(*parent);
    ReleaseProp();
    _pushing = false;
}

void CharacterPush::ReleaseProp() {
    if (auto* carried = _carried.Get()) {
        engine::GameObject* parent = _carriedParent.Get();
        // A prop that had no parent, or whose parent has since gone, ends up at the top level.
        carried->transform().SetParent(parent ? &parent->transform() : nullptr);
    }
    _carried = {};
    _carriedParent = {};
}

void CharacterPush::HideJoystick() {
    if (auto* joystick = _joystick.Get()) {
        joystick->Reset();
        em::Deactivate(joystick);
    }
}

engine::ClipPlay CharacterPush::Play(const engine::ClipTransition& clip) {
    auto* clips = _clipPlayer.Get();
    // Without a clip player the caller gets an empty ClipPlay, and PushCO still calls SetSpeed on
    // it.
    return clips ? clips->Play(clip) : engine::ClipPlay{};
}

REGISTER_COMPONENT(CharacterPush);

}  // namespace game
