#include <gtest/gtest.h>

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
    EXPECT_TRUE(ranOn.empty());
    engine.Step(0.02f);
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());
    engine.Step(0.02f);
    EXPECT_EQ(ranOn.size(), 1u);
}

}  // namespace
}  // namespace engine
