// Runs an action on a worker thread, in a loop until stopped or once.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace Lumeno::Core {

class ThreadTimer {
public:
    explicit ThreadTimer(std::function<void()> action, bool loop = true);
    // Stops the loop and waits for the worker.
    ~ThreadTimer();
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;

    void Start();
    // Blocks the calling thread for that many one-second sleeps, then starts the
    // worker without marking the timer running: a looping timer ends at once, a
    // run-once timer runs its action once. Never call it on the main thread.
    void StartOnceAfterTime(int seconds);
    void Stop();
    bool IsOn() const;

private:
    void Launch();
    void Run();

    std::function<void()> _action;
    const bool _loop;
    std::atomic<bool> _running{false};
    std::atomic<bool> _stopped{false};
    std::thread _worker;
};

}  // namespace Lumeno::Core
