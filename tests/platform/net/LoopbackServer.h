// A real HTTP server on 127.0.0.1, on its own thread, for exercising the HTTP
// client. Routes are added before Start(); a handler that plays a slow peer
// waits in Hold(), which the server's teardown cuts short.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace engine::testing {

class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)) {
        // The client hangs up on answers it no longer wants; writing to such a
        // socket must fail quietly rather than end the test program.
        std::signal(SIGPIPE, SIG_IGN);
        _server->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++_arrived;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("loopback server could not bind");
    }

    ~LoopbackServer() {
        Release();
        if (_thread.joinable()) {
            _server->stop();
            _thread.join();
        }
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Routes() { return *_server; }

    void Start() {
        _thread = std::thread([this] { _server->listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!_server->is_running()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("loopback server did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int Port() const { return _port; }
    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }

    // Requests whose head has been read, whatever their route.
    int Arrived() const { return _arrived.load(); }

    // Waits until Release() or until `longest` has passed.
    void Hold(std::chrono::milliseconds longest) {
        std::unique_lock lock(_holdMutex);
        _holdReleased.wait_for(lock, longest, [this] { return _released; });
    }

    void Release() {
        {
            std::lock_guard lock(_holdMutex);
            _released = true;
        }
        _holdReleased.notify_all();
    }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<int> _arrived{0};
    std::mutex _holdMutex;
    std::condition_variable _holdReleased;
    bool _released = false;
};

}  // namespace engine::testing
