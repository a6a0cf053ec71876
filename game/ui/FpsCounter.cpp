#include "game/ui/FpsCounter.h"

#include <limits>
#include <optional>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace game {

namespace {
// The rate of a frame of `duration` seconds, truncated; none for a frame that took no time
// (the first one, or a stopped clock), whose rate has no value.
std::optional<int> FrameRate(float duration) {
    if (!(duration > 0.0f)) return std::nullopt;
    const double rate = 1.0 / static_cast<double>(duration);
    if (rate >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(rate);
}
}  // namespace

void FpsCounter::Update() {
    const float now = engine::Time::unscaledTime();
    const std::optional<int> rate = FrameRate(engine::Time::unscaledDeltaTime());
    if (!accurateFps) {
        if (now > _nextUpdateTime && rate) Show(*rate, now);
        return;
    }
    if (rate) {
        _framesCounted += 1.0f;
        _rateSum += static_cast<float>(*rate);
    }
    if (now > _nextUpdateTime && _framesCounted > 0.0f) {
        Show(static_cast<int>(_rateSum / _framesCounted), now);
        _framesCounted = 0.0f;
        _rateSum = 0.0f;
    }
}

void FpsCounter::Show(int value, float now) {
    _shownValue = value;
    if (_fpsText) _fpsText->SetText(std::string(TEXT_PREFIX) + std::to_string(value));
    _nextUpdateTime = now + _hudRefreshRate;
}

REGISTER_COMPONENT(FpsCounter);

}  // namespace game
