/*
 * Checks that posted work waits for the next engine step and runs once on the main thread, and
 * that an item that throws is logged while the later item and the frame carry on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "TestSupport.h"
#include "platform/engine/MainThread.h"

namespace engine {
namespace {

TEST(MainThreadTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    Engine engine;
    std::vector<std::thread::id> ranOn;
    std::thread worker(
        [&ranOn] { MainThread::Post([&ranOn] { ranOn.push_back(std::this_thread::get_id()); }); });
    worker.join();
    // Posting only queues: the worker has finished, yet nothing has run.
    EXPECT_TRUE(ranOn.empty());
    engine.Step(0.02f);
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());
    // A second step must find nothing left to run.
    engine.Step(0.02f);
    EXPECT_EQ(ranOn.size(), 1u);
}

TEST(MainThreadTest, ThrowingWorkIsLoggedAndTheRestAndTheFrameGoOn) {
    testing::LogCatcher log;
    Engine engine;
    bool ranAfter = false;
    MainThread::Post([] { throw std::runtime_error("posted boom"); });
    MainThread::Post([&ranAfter] { ranAfter = true; });
    EXPECT_NO_THROW(engine.Step(0.02f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "work posted to the main thread: posted boom"));
    EXPECT_TRUE(ranAfter);
}

}  // namespace
}  // namespace engine
