// The engine's HTTP client, polled once per frame in the input phase so that
// answers reach their callbacks on the main thread. A request made for a
// component is cancelled once the component is destroyed, and its answer is
// guarded like the component's hooks. Requests still in flight when the engine
// goes away are cancelled with it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Handle.h"
#include "platform/net/HttpClient.h"

namespace engine {

class Component;

class HttpSystem final : public EngineSystem {
public:
    HttpClient& client() { return _client; }
    void BeginFrame() override;

    // As HttpClient's, on behalf of `owner`: the callback never runs once the owner is gone.
    HttpRequestId Get(const Component& owner, std::string_view url, std::span<const HttpHeader> headers,
                      double timeoutSeconds, HttpCallback callback);
    HttpRequestId Post(const Component& owner, std::string_view url, std::string_view body,
                       std::span<const HttpHeader> headers, double timeoutSeconds, HttpCallback callback);

    // The running engine's client.
    static HttpClient& Client();

private:
    struct OwnedRequest {
        HttpRequestId id;
        HandleId owner;
    };

    static HttpCallback ForOwner(const Component& owner, HttpCallback callback);
    HttpRequestId Track(HttpRequestId id, const Component& owner);
    void CancelOrphans();

    HttpClient _client;
    std::vector<OwnedRequest> _owned;
};

}  // namespace engine
