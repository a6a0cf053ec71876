// The engine's HTTP client, polled once per frame in the input phase so that
// answers reach their callbacks on the main thread. The answer to a request
// made for a component is guarded like the component's hooks. Requests still
// in flight when the engine goes away are cancelled with it.
#pragma once

#include <span>
#include <string_view>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Handle.h"
#include "platform/net/HttpClient.h"

namespace engine {

class Component;

class HttpSystem final : public EngineSystem {
public:
    HttpClient& client() { return _client; }
    void BeginFrame() override { _client.Poll(); }

    // As HttpClient's, on behalf of `owner`.
    HttpRequestId Get(const Component& owner, std::string_view url, std::span<const HttpHeader> headers,
                      double timeoutSeconds, HttpCallback callback);
    HttpRequestId Post(const Component& owner, std::string_view url, std::string_view body,
                       std::span<const HttpHeader> headers, double timeoutSeconds, HttpCallback callback);

    // The running engine's client.
    static HttpClient& Client();

private:
    static HttpCallback ForOwner(const Component& owner, HttpCallback callback);

    HttpClient _client;
};

}  // namespace engine
