/*
 * Runs an action on a single worker thread, once or in a loop that ends after Stop.
 */
#include "kit/core/ThreadTimer.h"

#include <chrono>

#include "platform/engine/Log.h"

namespace Lumeno::Core {

ThreadTimer::ThreadTimer(std::function<void()> action, bool loop) : _action(std::move(action)), _loop(loop) {}

ThreadTimer::~ThreadTimer() {
    Stop();
    // Destroying a joinable std::thread terminates the program, so the destructor waits for the
    // current action to return.
    if (_worker.joinable()) _worker.join();
}

void ThreadTimer::Start() {
    _running = true;
    Launch();
}

void ThreadTimer::StartOnceAfterTime(int seconds) {
    for (int slept = 0; slept < seconds; ++slept) std::this_thread::sleep_for(std::chrono::seconds(1));
    Launch();
}

void ThreadTimer::Stop() {
    _stopped = true;
}

bool ThreadTimer::IsOn() const {
    return _running;
}

void ThreadTimer::Launch() {
    // A finished thread stays joinable until it is joined, which only the destructor does, so each
    // timer launches at most one thread.
    if (_worker.joinable()) {
        engine::Log::Warning("[Lumeno] A thread timer was started twice; the second start is ignored");
        return;
    }
    _worker = std::thread([this] { Run(); });
}

// The flags are read between calls, so Stop never interrupts an action, and the loop adds no pause
// of its own.
void ThreadTimer::Run() {
    if (!_loop) {
        _action();
        return;
    }
    while (_running && !_stopped) _action();
    _running = false;
}

}  // namespace Lumeno::Core
