/*
 * Checks three ways of running a ThreadTimer: a loop that repeats until stopped, a single run, and
 * a loop started after a time, which ends without a call. The counters are atomic because the
 * action runs on a worker thread while the test reads them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "kit/core/ThreadTimer.h"

namespace Lumeno::Testing {
namespace {

using Core::ThreadTimer;

// Waits (briefly, on the worker) until the condition holds.
template <class F>
bool Eventually(F condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
}

TEST(ThreadTimerTest, LoopRunsOnTheWorkerUntilStopped) {
    std::atomic<int> calls{0};
    std::atomic<bool> onWorker{true};
    const auto main = std::this_thread::get_id();
    ThreadTimer timer([&] {
        // The flag is only ever cleared, so one call on the main thread is enough to fail the last
        // check.
        if (std::this_thread::get_id() == main) onWorker = false;
        ++calls;
    });
    EXPECT_FALSE(timer.IsOn());
    timer.Start();
    EXPECT_TRUE(timer.IsOn());
    ASSERT_TRUE(Eventually([&] { return calls > 3; }));
    timer.Stop();
    ASSERT_TRUE(Eventually([&] { return !timer.IsOn(); }));
    // IsOn() is already false here, so a call that comes after this snapshot is one too many.
    const int stoppedAt = calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(calls, stoppedAt);
    EXPECT_TRUE(onWorker);
}

TEST(ThreadTimerTest, RunOnceTimerRunsItsActionOnce) {
    std::atomic<int> calls{0};
    {
        ThreadTimer timer([&] { ++calls; }, false);
        timer.StartOnceAfterTime(0);
    }
    // Read right after the timer's destruction with no wait, so the count depends on the
    // destructor letting the pending action finish.
    EXPECT_EQ(calls, 1);
}

TEST(ThreadTimerTest, LoopStartedAfterATimeEndsAtOnce) {
    std::atomic<int> calls{0};
    {
        ThreadTimer timer([&] { ++calls; }, true);
        timer.StartOnceAfterTime(0);
        EXPECT_FALSE(timer.IsOn());
    }
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Lumeno::Testing
