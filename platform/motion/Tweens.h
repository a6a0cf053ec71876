// The tween front: starts tweens of transforms and values, bound to their
// target object, and kills them. Tweens run in scaled time after LateUpdate
// and start from the values the target has when they start to play (after
// their delay). Rotations turn the shorter way, so a turn of more than 180
// degrees goes round the other side.
#pragma once

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/motion/Tween.h"

namespace engine {

class Tweens {
public:
    Tweens() = delete;

    static Tween Move(Transform& target, Vec3 position, float duration);
    static Tween MoveBy(Transform& target, Vec3 offset, float duration);
    static Tween LocalMove(Transform& target, Vec3 localPosition, float duration);
    static Tween LocalMoveBy(Transform& target, Vec3 offset, float duration);
    static Tween Rotate(Transform& target, Vec3 eulerAngles, float duration);
    static Tween LocalRotate(Transform& target, Vec3 localEulerAngles, float duration);
    static Tween Scale(Transform& target, Vec3 localScale, float duration);
    // Kicks the local scale by `strength` and swings back to where it started
    // (see PunchValue). Its own wave shapes it, so it runs linearly unless given an ease.
    static Tween PunchScale(Transform& target, Vec3 strength, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

    // A value written through `setter`, which may touch only what lives as long as `target`.
    static Tween Value(GameObject& target, float from, float to, float duration,
                       std::function<void(float)> setter);
    static Tween Value(GameObject& target, Color from, Color to, float duration,
                       std::function<void(Color)> setter);

    // Kill without completing; each returns how many tweens it killed.
    static int Kill(const GameObject& target);
    static int KillAll();
};

}  // namespace engine
