// HTTP on libcurl's multi interface, driven by the frame loop: requests are
// started at once and advanced by Poll(), which never waits on the network.
// libcurl is loaded by the first request (CurlLibrary.h); when it cannot be,
// every request fails with the reason.
// Main thread only. Answers are handed to their callbacks inside Poll(), never
// inside the call that started the request; what a callback throws is logged
// and the others still run.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/net/CurlHandles.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpTransfer.h"

namespace engine {

using HttpCallback = std::function<void(HttpResponse)>;

class HttpClient {
public:
    HttpClient() = default;
    // Requests still in flight are cancelled; their callbacks are not called.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // `timeoutSeconds` bounds the whole request; under a millisecond ends it at once.
    // Only http and https addresses are fetched; redirects are not followed.
    // A header whose name is not an HTTP token, or whose value holds a line
    // break or NUL, fails the request without sending it.
    HttpRequestId Get(std::string_view url, std::span<const HttpHeader> headers, double timeoutSeconds,
                      HttpCallback callback);
    // `body` is sent byte for byte; give its Content-Type among the headers.
    HttpRequestId Post(std::string_view url, std::string_view body, std::span<const HttpHeader> headers,
                       double timeoutSeconds, HttpCallback callback);

    // The request's callback will not be called. Unknown or finished ids are ignored.
    void Cancel(HttpRequestId id);
    void CancelAll();

    // Once per frame: moves every transfer along as far as it can go without
    // waiting, then calls back for the requests that ended.
    void Poll();

    std::size_t InFlight() const { return _inFlight.size(); }
    // Whether the request's callback is still to come.
    bool Awaited(HttpRequestId id) const;

private:
    struct Pending {
        std::unique_ptr<HttpTransfer> transfer;
        HttpCallback callback;
    };
    struct Finished {
        HttpRequestId id;
        HttpCallback callback;
        HttpResponse response;
    };

    HttpRequestId Start(HttpRequest request, HttpCallback callback);
    void CollectFinished();
    void DeliverFinished();
    void Fail(HttpRequestId id, HttpCallback callback, std::string error);
    void Detach(HttpTransfer& transfer);

    // Null until the first request loads libcurl.
    const CurlLibrary* _curl = nullptr;
    MultiHandle _multi;
    std::unordered_map<HttpRequestId, Pending> _inFlight;
    std::deque<Finished> _finished;
    HttpRequestId _lastId = 0;
};

}  // namespace engine
