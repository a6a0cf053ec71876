// The frame rate on screen, refreshed every _hudRefreshRate seconds of real
// time: the last frame's rate, or with accurateFps the mean over the interval.
#pragma once

#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

namespace game {

class FpsCounter final : public engine::Component {
public:
    static constexpr std::string_view TEXT_PREFIX = "FPS: ";

    static void DeclareFields(engine::Fields<FpsCounter>& f) {
        f("accurateFps", &FpsCounter::accurateFps);
        f("_fpsText", &FpsCounter::_fpsText);
        f("_hudRefreshRate", &FpsCounter::_hudRefreshRate).Min(0).Unit("s");
    }

    void Update() override;

    int ShownValue() const { return _shownValue; }

    bool accurateFps = false;

private:
    void Show(int value, float now);

    engine::Handle<engine::Text> _fpsText;
    float _hudRefreshRate = 1.0f;
    float _nextUpdateTime = 0.0f;
    float _framesCounted = 0.0f;
    float _rateSum = 0.0f;
    int _shownValue = 0;
};

}  // namespace game
