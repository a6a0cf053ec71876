/*
 * Checks how log lines travel. A line logged on the main thread reaches both kinds of listener
 * during the call; a line from a worker reaches threaded listeners on that worker, and the
 * main-thread listener only when the engine next steps. The fixture's threaded listener records
 * text and thread id under a mutex. The level filter and the colour markup are covered as well.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "TestSupport.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The listener captures the fixture, so it has to go before the mutex and vector it writes
        // to are destroyed.
        Log::RemoveListener(_threaded);
        // The level is static and would carry over into later tests once one has raised it.
        Log::SetLevel(LogLevel::Info);
    }
    void ListenOnEveryThread() {
        _threaded = Log::AddThreadedListener([this](const LogLine& line) {
            std::lock_guard lock(mutex);
            threaded.push_back({line.text, std::this_thread::get_id()});
        });
    }
    struct Heard {
        std::string text;
        std::thread::id thread;
    };
    Engine engine;
    testing::LogCatcher mainThread;
    std::mutex mutex;
    std::vector<Heard> threaded;

private:
    int _threaded = 0;
};

TEST_F(LogTest, ALineFromTheMainThreadReachesEveryListenerAtOnce) {
    ListenOnEveryThread();
    Log::Info("hello");
    EXPECT_TRUE(mainThread.Contains(LogLevel::Info, "hello"));
    ASSERT_EQ(threaded.size(), 1u);
    EXPECT_EQ(threaded[0].thread, std::this_thread::get_id());
}

TEST_F(LogTest, ALineFromAnotherThreadReachesMainThreadListenersAtTheNextFramesDrain) {
    ListenOnEveryThread();
    std::thread worker([] { Log::Warning("from the worker"); });
    // Taken before the join, because a joined thread reports an empty id.
    const std::thread::id workerId = worker.get_id();
    // Joining orders the worker's write before the reads below, which therefore need no lock.
    worker.join();

    ASSERT_EQ(threaded.size(), 1u);
    EXPECT_EQ(threaded[0].thread, workerId) << "threaded listeners hear it on the thread that logged";
    EXPECT_FALSE(mainThread.Contains(LogLevel::Warning, "from the worker"));
    engine.Step(0.02f);
    EXPECT_TRUE(mainThread.Contains(LogLevel::Warning, "from the worker"));
    engine.Step(0.02f);
    EXPECT_EQ(mainThread.Count(LogLevel::Warning), 1) << "delivered once";
}

TEST_F(LogTest, LinesBelowTheLevelAreDroppedEverywhere) {
    ListenOnEveryThread();
    Log::SetLevel(LogLevel::Warning);
    Log::Info("quiet");
    Log::Error("loud");
    EXPECT_FALSE(mainThread.Contains(LogLevel::Info, "quiet"));
    EXPECT_TRUE(mainThread.Contains(LogLevel::Error, "loud"));
    EXPECT_EQ(threaded.size(), 1u);
}

TEST(LogMarkup, ColouredTextCarriesMarkupThatStrippingRemoves) {
    const std::string red = Log::Colored("alarm", Color{1, 0, 0, 1});
    EXPECT_EQ(red, "<color=#FF0000>alarm</color>");
    struct Case {
        std::string text, stripped;
    };
    // With the two-digit colour #12 the opening tag stays as text, but the closing tag is still
    // removed.
    for (const Case& c : {
             Case{red + " and " + Log::Colored("calm", Color{0, 0.5f, 1, 1}), "alarm and calm"},
             Case{"<color=#00FF0080>translucent</color>!", "translucent!"},
             Case{"plain text", "plain text"},
             Case{"a < b > c", "a < b > c"},
             Case{"<color=#12>short</color>", "<color=#12>short"},
         })
        EXPECT_EQ(Log::StripMarkup(c.text), c.stripped) << c.text;
}

}  // namespace
}  // namespace engine
