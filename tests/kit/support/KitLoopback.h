// A loopback server for the kit's endpoints: the geolocation answer it is
// told to give, and the requests the tracking endpoint received. Its handlers
// run on the server's thread; the test reads what they recorded under the lock.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/platform/net/LoopbackServer.h"

namespace Lumeno::Testing {

struct ReceivedRequest {
    std::string body;
    httplib::Headers headers;
};

class KitLoopback {
public:
    static constexpr const char* kGeolocationPath = "/geo";
    static constexpr const char* kTrackingPath = "/v1/tracking";

    KitLoopback() {
        // One request per connection: the kit sends many at once, and kept-alive
        // connections would each hold one of the server's few threads.
        _server.Routes().set_keep_alive_max_count(1);
        _server.Routes().Get(kGeolocationPath, [this](const httplib::Request&, httplib::Response& r) {
            std::lock_guard lock(_mutex);
            r.status = _geoStatus;
            r.set_content(_geoBody, "application/json");
        });
        _server.Routes().Post(kTrackingPath, [this](const httplib::Request& q, httplib::Response& r) {
            {
                std::lock_guard lock(_mutex);
                _tracked.push_back({q.body, q.headers});
            }
            if (_trackingHold.count() > 0) _server.Hold(_trackingHold);
            std::lock_guard lock(_mutex);
            r.status = _trackingStatus;
            r.set_content("{}", "application/json");
        });
        _server.Start();
    }

    void AnswerLocation(int status, std::string body) {
        std::lock_guard lock(_mutex);
        _geoStatus = status;
        _geoBody = std::move(body);
    }
    void AnswerTracking(int status, std::chrono::milliseconds hold = {}) {
        std::lock_guard lock(_mutex);
        _trackingStatus = status;
        _trackingHold = hold;
    }
    std::vector<ReceivedRequest> Tracked() const {
        std::lock_guard lock(_mutex);
        return _tracked;
    }
    std::string Url(std::string_view path) const { return _server.Url(path); }
    std::string Base() const { return _server.Url(""); }
    engine::testing::LoopbackServer& Server() { return _server; }

private:
    mutable std::mutex _mutex;
    int _geoStatus = 200;
    std::string _geoBody = R"({"country_code":"US","region_code":"NY"})";
    int _trackingStatus = 200;
    std::chrono::milliseconds _trackingHold{0};
    std::vector<ReceivedRequest> _tracked;
    // Last, so that it stops and joins its threads before what its handlers write to goes.
    engine::testing::LoopbackServer _server;
};

// Frames until `done` or five seconds of real time: a real server answers in between.
inline bool StepUntil(engine::Engine& world, const std::function<bool()>& done, float dt = 1.0f / 60.0f) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a real server is under test
        world.Step(dt);
    }
    return true;
}

}  // namespace Lumeno::Testing
