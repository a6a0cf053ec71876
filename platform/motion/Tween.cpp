/*
 * Carries out the tween handle's calls through the current engine's TweenRunner; without a runner
 * they do nothing. Setters look the tween up anew on each call and write into the runner's record,
 * so copies of a handle configure the same tween.
 */
#include "platform/motion/Tween.h"

#include <algorithm>
#include <utility>

#include "platform/motion/TweenRunner.h"

namespace engine {
namespace {

TweenData* Data(const Tween& tween) {
    TweenRunner* runner = TweenRunner::OfCurrentEngine();
    return runner ? runner->Find(tween) : nullptr;
}

}  // namespace

bool Tween::IsActive() const {
    return Data(*this) != nullptr;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenData* data = Data(*this)) data->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenData* data = Data(*this)) {
        data->ease = ease;
        // Otherwise a curve from an earlier SetEase would stay in the record beside the new ease.
        data->curve = {};
    }
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    if (TweenData* data = Data(*this); data && !curve.Keys().empty()) data->curve = curve;
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    if (TweenData* data = Data(*this)) data->unscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // Replaces any callback set before, so only the last one given is kept.
    if (TweenData* data = Data(*this)) data->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (TweenRunner* runner = TweenRunner::OfCurrentEngine()) runner->Kill(*this);
}

}  // namespace engine
