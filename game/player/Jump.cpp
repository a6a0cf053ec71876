/*
 * Moves the character along a curve towards a target that may itself move, one step per frame in a
 * routine. ActivateJump starts the routine, which sets the position from the start point, the
 * target's present place and the curves. Land then finishes the jump, whether its time ran out or
 * its target went, so the caller's callback runs in both cases. Init has to come first, as it
 * finds the clip player and the body the routine uses.
 */
#include "game/player/Jump.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/motion/AnimationCurveField.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void Jump::DeclareFields(engine::Fields<Jump>& f) {
    f("_needScale", &Jump::_needScale);
    f("_effect", &Jump::_effect);
    f("_moveAC", &Jump::_moveAC);
    f("_heightAC", &Jump::_heightAC);
    f("_scaleAC", &Jump::_scaleAC);
    f("_jump", &Jump::_jump);
    f("_idle", &Jump::_idle);
    f("_duration", &Jump::_duration).Min(0).Unit("s");
}

void Jump::Init(engine::Handle<engine::ClipPlayer> clipPlayer) {
    _clipPlayer = clipPlayer;
    _body = gameObject().GetComponentInParent<engine::Rigidbody>();
}

void Jump::ActivateJump(engine::Handle<engine::GameObject> target, TaskCallback callBack) {
    StartRoutine(JumpCO(target, std::move(callBack)));
}

engine::Routine Jump::JumpCO(engine::Handle<engine::GameObject> target, TaskCallback callBack) {
    engine::Transform& t = transform();
    const engine::Vec3 start = t.position();
    if (auto* clips = _clipPlayer.Get()) clips->Play(_jump).SetSpeed(_duration * _jump.PlaySpeed());
    // Time is added after the frame wait, so the first step runs at 0. A duration of 0 skips the
    // loop, and with it the division below, and lands at once.
    for (float elapsed = 0.0f; elapsed < _duration; elapsed += engine::Time::deltaTime()) {
        // Looked up again each frame, because the target can be destroyed while the routine waits.
        engine::GameObject* goal = target.Get();
        if (!goal) {
            engine::Log::Warning("Jump of '" + gameObject().name() +
                                 "' lost its target; it lands where it is");
            break;
        }
        const float u = elapsed / _duration;
        // Clamped so that the curve cannot carry the character behind the start or past the
        // target. At 0.5, a start at x = 0 and a target at x = 10 give 5; if the target has moved
        // to 12, they give 6.
        const float along = engine::Clamp(_moveAC.Evaluate(u), 0.0f, 1.0f);
        t.SetPosition(start + (goal->transform().position() - start) * along +
                      engine::Vec3{0.0f, _heightAC.Evaluate(u), 0.0f});
        if (_needScale) {
            const float s = _scaleAC.Evaluate(u);
            t.SetLocalScale({s, s, s});
        }
        // The jump owns the position: what gravity adds during it must not carry over into the landing.
        if (auto* body = _body.Get(); body && !body->isKinematic()) body->SetVelocity(engine::Vec3::Zero());
        co_await engine::NextFrame();
    }
    Land(target.Get(), callBack);
}

void Jump::Land(engine::GameObject* target, const TaskCallback& callBack) {
    engine::Transform& t = transform();
    if (target) {
        // The loop ends before the curves are read at 1, so this closes the remaining gap to the
        // target.
        t.SetPosition(target->transform().position());
        if (!_effect.empty())
            engine().Instantiate(_effect, t.position(), t.rotation(), &target->transform());
    }
    if (auto* clips = _clipPlayer.Get()) clips->Play(_idle);
    // Raised once the position and the idle clip are set, so listeners and the callback find the
    // character landed.
    onEnd.Raise();
    if (callBack) callBack();
}

REGISTER_COMPONENT(Jump);

}  // namespace game
