#include "platform/net/HttpSystem.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace engine {

HttpClient& HttpSystem::Client() {
    return Engine::Current().System<HttpSystem>().client();
}

void HttpSystem::BeginFrame() {
    CancelOrphans();
    _client.Poll();
}

HttpRequestId HttpSystem::Get(const Component& owner, std::string_view url,
                              std::span<const HttpHeader> headers, double timeoutSeconds,
                              HttpCallback callback) {
    return Track(_client.Get(url, headers, timeoutSeconds, ForOwner(owner, std::move(callback))), owner);
}

HttpRequestId HttpSystem::Post(const Component& owner, std::string_view url, std::string_view body,
                               std::span<const HttpHeader> headers, double timeoutSeconds,
                               HttpCallback callback) {
    return Track(_client.Post(url, body, headers, timeoutSeconds, ForOwner(owner, std::move(callback))),
                 owner);
}

HttpCallback HttpSystem::ForOwner(const Component& owner, HttpCallback callback) {
    return [owner = owner.id(), callback = std::move(callback)](HttpResponse response) {
        if (Component* c = detail::LookupComponent(owner))
            Engine::Guarded(*c, "HTTP answer", [&] { callback(std::move(response)); });
    };
}

HttpRequestId HttpSystem::Track(HttpRequestId id, const Component& owner) {
    _owned.push_back({id, owner.id()});
    return id;
}

// Owners are released at the end of a frame, so looking them up before the answers of the next
// one are handed over is enough for no answer to reach an owner that is gone.
void HttpSystem::CancelOrphans() {
    std::erase_if(_owned, [this](const OwnedRequest& request) {
        if (detail::LookupComponent(request.owner)) return !_client.Awaited(request.id);
        _client.Cancel(request.id);
        return true;
    });
}

}  // namespace engine
