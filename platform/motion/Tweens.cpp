/*
 * Turns each tween request into a start function and hands it to the current engine's runner. The
 * runner calls that function when the delay is over; for transforms it reads the start value
 * there, and in each case it returns the writer that then receives the shaped progress frame by
 * frame. Position, scale and plain values blend through Mix, rotations through Turn, and the punch
 * adds its own wave to a fixed start. Nothing is stored here: all state lives in the functions'
 * captures, which the runner owns.
 */
#include "platform/motion/Tweens.h"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/motion/Punch.h"
#include "platform/motion/TweenRunner.h"

namespace engine {
namespace {

using Vec3Getter = Vec3 (Transform::*)() const;
using Vec3Setter = void (Transform::*)(Vec3);
using QuatGetter = Quat (Transform::*)() const;
using QuatSetter = void (Transform::*)(Quat);

// Starting a tween takes a reference and checks nothing, so an engine must be current. The kill
// functions at the end ask for a pointer instead and cope without a runner.
TweenRunner& Runner() {
    return Engine::Current().System<TweenRunner>();
}

// Blends that land exactly on both ends.
float Mix(float a, float b, float t) {
    // At t = 1 this is a * 0 + b, so b comes out unrounded, which a + (b - a) * t does not
    // promise. Progress outside [0, 1] is not clamped: from 2 to 4 at t = 1.1 gives -0.2 + 4.4 =
    // 4.2, which lets eases overshoot.
    return a * (1.0f - t) + b * t;
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)};
}
Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// A spherical blend between two fixed rotations, the short way round. Its
// angle is worked out once, when the tween starts, as rotation tweens are the
// costly part of a frame's tweens.
class Turn {
public:
    Turn(Quat from, Quat to) : _from(from), _to(to), _toShortWay(to) {
        float d = Quat::Dot(from, to);
        // A quaternion and its negative are the same rotation, but a negative dot product means
        // the arc between these two is the long one. Flipping the end takes the short arc; `_to`
        // keeps the sign it was given.
        if (d < 0.0f) {
            _toShortWay = {-to.x, -to.y, -to.z, -to.w};
            d = -d;
        }
        // The threshold also keeps a dot product rounded above 1 out of acos, and a sine near 0
        // out of the division. An angle of 0 marks the lerp case for At. A dot of 0.5 gives an
        // angle of about 1.047 and an inverse sine of about 1.155.
        _angle = d < kNearlySame ? std::acos(d) : 0.0f;
        _inverseSine = _angle > 0.0f ? 1.0f / std::sin(_angle) : 0.0f;
    }

    Quat At(float t) const {
        // Ends on the exact rotation asked for, without rounding and with its original sign.
        if (t == 1.0f) return _to;
        if (_angle == 0.0f) return Quat::Lerp(_from, _toShortWay, t);
        // The weights are 1 and 0 at t = 0. Halfway through an angle of 1.047 both are 0.5 *
        // 1.155, about 0.577, which keeps the result at unit length for unit inputs.
        float wa = std::sin((1.0f - t) * _angle) * _inverseSine;
        float wb = std::sin(t * _angle) * _inverseSine;
        const Quat& a = _from;
        const Quat& b = _toShortWay;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }

private:
    static constexpr float kNearlySame = 0.9995f;  // closer than this, a normalised lerp is exact enough

    Quat _from, _to, _toShortWay;
    float _angle = 0.0f;
    float _inverseSine = 0.0f;
};

// Neither function captures `target`; both reach the transform through the object the runner
// passes in. A relative end is worked out when the tween starts to play: an offset of 2 on an
// object that has drifted from 1 to 3 during the delay ends at 5.
Tween VectorTween(Transform& target, Vec3Getter get, Vec3Setter set, Vec3 value, bool relative,
                  float duration) {
    return Runner().Add(target.gameObject(), duration, [=](GameObject& object) -> TweenWriter {
        Vec3 start = (object.transform().*get)();
        Vec3 end = relative ? start + value : value;
        return [=](GameObject& o, float progress) { (o.transform().*set)(Mix(start, end, progress)); };
    });
}

Tween RotationTween(Transform& target, QuatGetter get, QuatSetter set, Vec3 eulerAngles, float duration) {
    Quat end = Quat::Euler(eulerAngles);
    return Runner().Add(target.gameObject(), duration, [=](GameObject& object) -> TweenWriter {
        // Built when the tween starts to play, so it turns from the rotation the object has by
        // then; the writer keeps its own copy.
        Turn turn((object.transform().*get)(), end);
        return [=](GameObject& o, float progress) { (o.transform().*set)(turn.At(progress)); };
    });
}

// Unlike the transform tweens, `from` is fixed at the call and the target is never read; it only
// bounds the tween's life. T picks the Mix overload.
template <class T>
Tween ValueTween(GameObject& target, T from, T to, float duration, std::function<void(T)> setter) {
    return Runner().Add(target, duration, [from, to, setter = std::move(setter)](GameObject&) -> TweenWriter {
        return [=](GameObject&, float progress) { setter(Mix(from, to, progress)); };
    });
}

}  // namespace

Tween Tweens::Move(Transform& target, Vec3 position, float duration) {
    return VectorTween(target, &Transform::position, &Transform::SetPosition, position, false, duration);
}

Tween Tweens::MoveBy(Transform& target, Vec3 offset, float duration) {
    return VectorTween(target, &Transform::position, &Transform::SetPosition, offset, true, duration);
}

Tween Tweens::LocalMove(Transform& target, Vec3 localPosition, float duration) {
    return VectorTween(target, &Transform::localPosition, &Transform::SetLocalPosition, localPosition, false,
                       duration);
}

// The offset is added to the local position as it is, so the object's own rotation does not turn
// it.
Tween Tweens::LocalMoveBy(Transform& target, Vec3 offset, float duration) {
    return VectorTween(target, &Transform::localPosition, &Transform::SetLocalPosition, offset, true,
                       duration);
}

Tween Tweens::Rotate(Transform& target, Vec3 eulerAngles, float duration) {
    return RotationTween(target, &Transform::rotation, &Transform::SetRotation, eulerAngles, duration);
}

Tween Tweens::LocalRotate(Transform& target, Vec3 localEulerAngles, float duration) {
    return RotationTween(target, &Transform::localRotation, &Transform::SetLocalRotation, localEulerAngles,
                         duration);
}

Tween Tweens::Scale(Transform& target, Vec3 localScale, float duration) {
    return VectorTween(target, &Transform::localScale, &Transform::SetLocalScale, localScale, false,
                       duration);
}

Tween Tweens::PunchScale(Transform& target, Vec3 strength, float duration, int vibrato, float elasticity) {
    Tween tween = Runner().Add(target.gameObject(), duration, [=](GameObject& object) -> TweenWriter {
        Vec3 start = object.transform().localScale();
        return [=](GameObject& o, float progress) {
            Vec3 kick{PunchValue(progress, strength.x, vibrato, elasticity),
                      PunchValue(progress, strength.y, vibrato, elasticity),
                      PunchValue(progress, strength.z, vibrato, elasticity)};
            // Each frame adds the kick to the scale read at the start, not to the current one, so
            // kicks do not pile up: a start of 1 and a kick of 0.2 write 1.2, whatever the last
            // frame wrote.
            o.transform().SetLocalScale(start + kick);
        };
    });
    return tween.SetEase(Ease::Linear);
}

Tween Tweens::Value(GameObject& target, float from, float to, float duration,
                    std::function<void(float)> setter) {
    return ValueTween(target, from, to, duration, std::move(setter));
}

Tween Tweens::Value(GameObject& target, Color from, Color to, float duration,
                    std::function<void(Color)> setter) {
    return ValueTween(target, from, to, duration, std::move(setter));
}

int Tweens::Kill(const GameObject& target) {
    TweenRunner* runner = TweenRunner::OfCurrentEngine();
    return runner ? runner->KillTarget(target) : 0;
}

int Tweens::KillAll() {
    TweenRunner* runner = TweenRunner::OfCurrentEngine();
    return runner ? runner->KillAll() : 0;
}

}  // namespace engine
