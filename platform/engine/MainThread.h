// Work handed to the main thread from other threads, run once per frame.
#pragma once

#include <functional>

namespace engine {

class MainThread {
public:
    // Any thread: queue `work` for the next frame.
    static void Post(std::function<void()> work);
    // Main thread: run everything queued so far; what a piece of work throws is logged and the rest runs.
    static void Drain();
};

}  // namespace engine
