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

    // One request at a time until the server has read it: the server's listen backlog is 5, and
    // the connections a burst overflows it with retry seconds later, all at once again.
    engine::HttpClient client;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (int i = 0; i < kRequests && server.Arrived() == i; ++i) {
        client.Get(server.Url("/slow"), {}, 60.0, {});
        while (server.Arrived() <= i && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(100us);
        }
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
