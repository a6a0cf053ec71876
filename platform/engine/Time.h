// Single-precision game clocks. Game time is scaled by the time scale; the
// unscaled clocks are not. Inside a fixed step deltaTime is the step length.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    int maxFixedStepsPerFrame = 16;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

namespace detail {
// Inline, so that a per-frame read of the clock costs a load rather than a call.
inline TimeState& Clock() {
    static constinit TimeState state;
    return state;
}
}  // namespace detail

class Time {
public:
    static float deltaTime() {
        const TimeState& clock = detail::Clock();
        return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
    }
    static float time() {
        const TimeState& clock = detail::Clock();
        return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time);
    }
    static float unscaledDeltaTime() { return detail::Clock().unscaledDeltaTime; }
    static float unscaledTime() { return static_cast<float>(detail::Clock().unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(detail::Clock().unscaledTime); }
    static float fixedDeltaTime() { return detail::Clock().fixedDeltaTime; }
    static float fixedTime() { return static_cast<float>(detail::Clock().fixedTime); }
    static float timeScale() { return detail::Clock().timeScale; }
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount() { return detail::Clock().frameCount; }
    static bool inFixedStep() { return detail::Clock().inFixedStep; }
};

}  // namespace engine
