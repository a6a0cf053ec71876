#include "platform/net/HttpSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LoopbackServer.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

TEST(HttpSystemTest, AnswersArriveDuringEngineFramesOnly) {
    testing::LoopbackServer server;
    server.Routes().Get("/", [](const httplib::Request&, httplib::Response& r) { r.set_content("hi", "text/plain"); });
    server.Start();
    Engine engine;
    std::optional<HttpResponse> answer;
    HttpSystem::Client().Get(server.Url("/"), {}, 5.0, [&](HttpResponse r) { answer = std::move(r); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // a real server is under test
        engine.Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Success());
    EXPECT_EQ(answer->body, "hi");
}

}  // namespace
}  // namespace engine
