// A handle to a running tween, as the tween front returns it. It is a weak
// reference: once the tween has completed or been killed the handle reads
// inactive and every call on it does nothing. The setters return the handle,
// so a tween is configured in the call that starts it:
//   _tween = Tweens::Move(door, open, 1.0f).SetEase(Ease::InOutSine).OnComplete([this] { Opened(); });
#pragma once

#include <cstdint>
#include <functional>

#include "platform/motion/AnimationCurve.h"
#include "platform/motion/Ease.h"

namespace engine {

// The ease of a tween that is given none.
inline constexpr Ease kDefaultTweenEase = Ease::OutQuad;

class Tween {
public:
    Tween() = default;

    // True from the start until the tween completes or is killed (also while it waits out its delay).
    bool IsActive() const;

    // Seconds before the tween starts; it reads its start values when the delay is over.
    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    // A curve of the normalised time (0 to 1) giving the progress; a curve without keys
    // (an ease left unset in content) leaves the tween on its current ease.
    Tween SetEase(const AnimationCurve& curve) const;
    // Runs on unscaled time, so it goes on while the time scale is 0.
    Tween SetUnscaledTime(bool unscaled = true) const;
    // Called once when the tween reaches its end; never when it is killed or its target dies.
    Tween OnComplete(std::function<void()> callback) const;

    // Stops the tween where it is, without completing it.
    void Kill() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenRunner;
    Tween(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;  // 0 never names a tween
};

}  // namespace engine
