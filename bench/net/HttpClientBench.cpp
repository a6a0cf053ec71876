// The cost of one frame's Poll while a hundred requests wait on a slow peer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "platform/net/HttpClient.h"
#include "tests/platform/net/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
constexpr int kRequests = 100;

void PollWithHundredSlowRequests(benchmark::State& state) {
    engine::testing::LoopbackServer server;
    // One worker per request, so that every request is read and then held.
    server.Routes().new_task_queue = [] { return new httplib::ThreadPool(kRequests + 4); };
    server.Routes().Get("/slow", [&server](const httplib::Request&, httplib::Response& response) {
        server.Hold(60s);
        response.set_content("late", "text/plain");
    });
    server.Start();

    engine::HttpClient client;
    for (int i = 0; i < kRequests; ++i) client.Get(server.Url("/slow"), {}, 60.0, {});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (server.Arrived() < kRequests && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    if (server.Arrived() < kRequests) {
        state.SkipWithError("not every request reached the server");
        return;
    }

    for (auto _ : state) client.Poll();

    state.counters["in_flight"] = static_cast<double>(client.InFlight());
}

BENCHMARK(PollWithHundredSlowRequests)->Unit(benchmark::kMicrosecond);

}  // namespace
