#include "platform/net/HttpSystem.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace engine {

HttpClient& HttpSystem::Client() {
    return Engine::Current().System<HttpSystem>().client();
}

HttpRequestId HttpSystem::Get(const Component& owner, std::string_view url,
                              std::span<const HttpHeader> headers, double timeoutSeconds,
                              HttpCallback callback) {
    return _client.Get(url, headers, timeoutSeconds, ForOwner(owner, std::move(callback)));
}

HttpRequestId HttpSystem::Post(const Component& owner, std::string_view url, std::string_view body,
                               std::span<const HttpHeader> headers, double timeoutSeconds,
                               HttpCallback callback) {
    return _client.Post(url, body, headers, timeoutSeconds, ForOwner(owner, std::move(callback)));
}

HttpCallback HttpSystem::ForOwner(const Component& owner, HttpCallback callback) {
    return [owner = owner.id(), callback = std::move(callback)](HttpResponse response) {
        if (Component* c = detail::LookupComponent(owner))
            Engine::Guarded(*c, "HTTP answer", [&] { callback(std::move(response)); });
    };
}

}  // namespace engine
