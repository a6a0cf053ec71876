/*
 * Starts HTTP requests from a hand-stepped engine and checks when their answer callbacks run and
 * what becomes of them once the owning component is gone. A request either goes to a
 * LoopbackServer on its own thread or carries a refused header and fails without any network.
 * Answers are handed over while the engine steps, so the tests start requests, step, and then read
 * locals that the callbacks captured by reference.
 */
#include "platform/net/HttpSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "LoopbackServer.h"
#include "platform/engine/Engine.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A header the client refuses to send: the request fails without going out and is answered
// at the next poll, so these cases need no network.
const HttpHeader kRefusedHeader{"X-Refused", "a\r\nb"};
// Used only together with the refused header, so no connection to this address is attempted.
constexpr const char* kUnusedUrl = "http://127.0.0.1:9/";

// Owns requests. Its class name and its object's name both appear in the log line for a throwing
// callback.
class Fetcher : public Component {};

class LateCounter : public Component {
public:
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};

// A real server is under test, so waiting here is for the network, not a clock.
bool StepUntil(Engine& engine, const std::function<bool()>& done) {
    // A lost answer fails the test after five seconds instead of hanging it. The condition is
    // tested first, so one that already holds takes no step.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
        engine.Step(1.0f / 60.0f);
    }
    return true;
}

// "/slow" answers once the server releases it.
void StartWithSlowRoute(testing::LoopbackServer& server) {
    // The handler blocks its server thread in Hold until Release, or for 10 seconds at most. The
    // release flag stays set, so a request that arrives after Release is answered at once.
    server.Routes().Get("/slow", [&server](const httplib::Request&, httplib::Response& r) {
        server.Hold(10s);
        r.set_content("late", "text/plain");
    });
    server.Start();
}

TEST(HttpSystemTest, AnswersArriveDuringEngineFramesOnly) {
    testing::LoopbackServer server;
    server.Routes().Get("/", [](const httplib::Request&, httplib::Response& r) { r.set_content("hi", "text/plain"); });
    server.Start();
    Engine engine;
    std::optional<HttpResponse> answer;
    HttpSystem::Client().Get(server.Url("/"), {}, 5.0, [&](HttpResponse r) { answer = std::move(r); });
    ASSERT_TRUE(StepUntil(engine, [&answer] { return answer.has_value(); }));
    EXPECT_TRUE(answer->Success());
    EXPECT_EQ(answer->body, "hi");
}

TEST(HttpSystemTest, AThrowingAnswerCallbackIsLoggedWithItsOwnerAndTheFrameGoesOn) {
    testing::LogCatcher log;
    Engine engine;
    HttpSystem& http = engine.System<HttpSystem>();
    Fetcher& fetcher = engine.CreateObject("fetcher").AddComponent<Fetcher>();
    auto& counter = engine.CreateObject("counter").AddComponent<LateCounter>();
    int answeredAfter = 0;
    // A one-element view of a namespace-scope constant, so the span stays valid for the whole
    // test.
    const auto refused = std::span(&kRefusedHeader, 1);
    // Two callbacks throw, one with an owner and one through the plain client, because they are
    // logged with different texts. The counting request is queued behind both, so it shows that
    // neither exception stopped the handover.
    http.Get(fetcher, kUnusedUrl, refused, 5.0, [](HttpResponse) { throw std::runtime_error("owned boom"); });
    http.client().Get(kUnusedUrl, refused, 5.0, [](HttpResponse) { throw std::runtime_error("plain boom"); });
    http.Post(fetcher, kUnusedUrl, "{}", refused, 5.0, [&answeredAfter](HttpResponse) { ++answeredAfter; });

    EXPECT_NO_THROW(engine.Step(0.02f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fetcher.HTTP answer on 'fetcher': owned boom"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HTTP answer callback: plain boom"));
    EXPECT_EQ(answeredAfter, 1) << "the answers behind a throwing one are still handed over";
    EXPECT_EQ(counter.lateUpdates, 1) << "the frame went on";
}

TEST(HttpSystemTest, AComponentsRequestsEndWhenItsSceneGoes) {
    testing::FixtureContent content;
    testing::LoopbackServer server;
    StartWithSlowRoute(server);
    Engine engine;
    HttpSystem& http = engine.System<HttpSystem>();
    Fetcher& gone = engine.CreateObject("gone").AddComponent<Fetcher>();
    GameObject& keeper = engine.CreateObject("keeper");
    Fetcher& stays = keeper.AddComponent<Fetcher>();
    engine.DontDestroyOnLoad(keeper);
    int goneAnswers = 0, staysAnswers = 0;
    const auto refused = std::span(&kRefusedHeader, 1);
    // One request is held by the server and the next has already been refused, so the owner leaves
    // with both a running transfer and a waiting answer.
    http.Get(gone, server.Url("/slow"), {}, 5.0, [&goneAnswers](HttpResponse) { ++goneAnswers; });
    http.Get(gone, kUnusedUrl, refused, 5.0, [&goneAnswers](HttpResponse) { ++goneAnswers; });
    http.Get(stays, kUnusedUrl, refused, 5.0, [&staysAnswers](HttpResponse) { ++staysAnswers; });

    // No step runs between the requests and the load, so the refused answers are still undelivered
    // at this point.
    engine.LoadScene("Empty");
    engine.Step(0.02f);
    EXPECT_EQ(goneAnswers, 0) << "an answer already waiting is dropped with its owner";
    EXPECT_EQ(staysAnswers, 1);
    // The server has not been released, so the count does not drop to zero because the slow route
    // answered.
    EXPECT_EQ(http.client().InFlight(), 0u) << "the transfer is cancelled";
}

TEST(HttpSystemTest, AComponentsRequestIsCancelledWhenTheComponentIsDestroyed) {
    testing::LoopbackServer server;
    StartWithSlowRoute(server);
    Engine engine;
    HttpSystem& http = engine.System<HttpSystem>();
    Fetcher& gone = engine.CreateObject("gone").AddComponent<Fetcher>();
    Fetcher& stays = engine.CreateObject("stays").AddComponent<Fetcher>();
    int goneAnswers = 0;
    std::optional<HttpResponse> staysAnswer;
    http.Get(gone, server.Url("/slow"), {}, 5.0, [&goneAnswers](HttpResponse) { ++goneAnswers; });
    http.Get(stays, server.Url("/slow"), {}, 5.0, [&staysAnswer](HttpResponse r) { staysAnswer = std::move(r); });

    engine.Destroy(gone);
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_EQ(http.client().InFlight(), 1u) << "only the destroyed owner's request is cancelled";
    // Released only after the count was checked; earlier, the surviving request could finish and
    // leave nothing in flight.
    server.Release();
    ASSERT_TRUE(StepUntil(engine, [&staysAnswer] { return staysAnswer.has_value(); }));
    EXPECT_TRUE(staysAnswer->Success());
    // Checked after the release, when the slow route has answered the other request, so a late
    // answer to the destroyed owner would be counted.
    EXPECT_EQ(goneAnswers, 0);
}

}  // namespace
}  // namespace engine
