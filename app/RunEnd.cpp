/*
 * Tells a runner whether to stop, testing a quit request first, then the limits, the playthrough
 * and the recorded input.
 */
#include "app/RunEnd.h"

#include "game/flow/Playthrough.h"
#include "platform/engine/InputRecording.h"
#include "platform/engine/Time.h"

namespace app {

// A limit or a playthrough switches off the ending by input. The options are held by reference and
// must outlive this object.
RunEnd::RunEnd(const Options& options, bool endWithInput)
    : _options(options),
      _endWithInput(endWithInput && !options.frames && !options.seconds && !options.playthrough) {}

bool RunEnd::Reached(const engine::Engine& engine, long long frames) {
    if (engine.QuitRequested()) return true;
    if (_options.frames && frames >= *_options.frames) return true;
    if (_options.seconds && engine::Time::time() >= *_options.seconds) return true;
    // Only a playthrough run has the playthrough system (Boot.cpp), so no other run looks for it.
    if (const auto* playthrough = _options.playthrough ? engine.FindSystem<game::Playthrough>() : nullptr;
        playthrough && playthrough->Over())
        return true;
    if (!_endWithInput) return false;
    const auto* input = engine.FindSystem<engine::InputRecording>();
    if (!input || !input->Finished()) return false;
    // Set once, at the first check that finds the input finished: seen at 10 s, the run ends at
    // the first check from 12 s on.
    if (!_inputEndedAt) _inputEndedAt = engine::Time::unscaledTime();
    return engine::Time::unscaledTime() >= *_inputEndedAt + kInputEndWait;
}

}  // namespace app
