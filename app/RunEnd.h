// When a run is over: the game quit; or the frame or game-time limit was
// reached; or the playthrough is over; or, in a headless run with none of
// these, kInputEndWait seconds after the recorded input played its last event.
#pragma once

#include <optional>

#include "app/Options.h"
#include "platform/engine/Engine.h"

namespace app {

// Seconds of unscaled game time a run goes on after its recorded input ended.
inline constexpr float kInputEndWait = 2.0f;

class RunEnd {
public:
    RunEnd(const Options& options, bool endWithInput);
    // Whether the run is over after `frames` frames.
    bool Reached(const engine::Engine& engine, long long frames);

private:
    const Options& _options;
    bool _endWithInput;
    std::optional<float> _inputEndedAt;
};

}  // namespace app
