// The engine's HTTP client, polled once per frame in the input phase so that
// answers reach their callbacks on the main thread. Requests still in flight
// when the engine goes away are cancelled with it.
#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/net/HttpClient.h"

namespace engine {

class HttpSystem final : public EngineSystem {
public:
    HttpClient& client() { return _client; }
    void BeginFrame() override { _client.Poll(); }

    // The running engine's client.
    static HttpClient& Client();

private:
    HttpClient _client;
};

}  // namespace engine
