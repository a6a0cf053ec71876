/*
 * Runs HTTP requests over one libcurl multi handle, keeping them in _inFlight while libcurl works
 * on them and in _finished once their response waits for delivery. Get and Post go through Start,
 * whose failures enter _finished directly and so also reach the callback from Poll. Poll first
 * moves ended transfers across, then runs callbacks. A transfer added to the multi handle must
 * pass through Detach before it is destroyed.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GuardedCall.h"

namespace engine {

// Members are destroyed only after this body, so every easy handle has left the multi handle
// before either is freed.
HttpClient::~HttpClient() {
    CancelAll();
}

HttpRequestId HttpClient::Get(std::string_view url, std::span<const HttpHeader> headers,
                              double timeoutSeconds, HttpCallback callback) {
    HttpRequest request{
        HttpMethod::Get, std::string(url), {headers.begin(), headers.end()}, {}, timeoutSeconds};
    return Start(std::move(request), std::move(callback));
}

HttpRequestId HttpClient::Post(std::string_view url, std::string_view body,
                               std::span<const HttpHeader> headers, double timeoutSeconds,
                               HttpCallback callback) {
    HttpRequest request{HttpMethod::Post,
                        std::string(url),
                        {headers.begin(), headers.end()},
                        std::string(body),
                        timeoutSeconds};
    return Start(std::move(request), std::move(callback));
}

HttpRequestId HttpClient::Start(HttpRequest request, HttpCallback callback) {
    const HttpRequestId id = ++_lastId;
    if (!_curl) {
        std::string why;
        _curl = CurlLibrary::Load(why);
        if (!_curl) {
            std::string error = "HTTP is unavailable: ";
            error += why;
            Fail(id, std::move(callback), std::move(error));
            return id;
        }
        _multi = MultiHandle(_curl->MultiInit(), MultiDeleter{_curl});
    }
    auto transfer = std::make_unique<HttpTransfer>(*_curl, id, std::move(request));
    if (!transfer->SetupError().empty()) {
        Fail(id, std::move(callback), transfer->SetupError());
        return id;
    }
    // Read before the transfer moves into the map; the pointer stays good because only the
    // unique_ptr moves, not the object.
    CURL* easy = transfer->Easy();
    const auto entry = _inFlight.emplace(id, Pending{std::move(transfer), std::move(callback)}).first;
    const CURLMcode added = _curl->MultiAddHandle(_multi.get(), easy);
    if (added != CURLM_OK) {
        // Erasing the entry destroys the Pending, so the callback is moved out first. No Detach is
        // needed, since the handle was not added.
        HttpCallback unsent = std::move(entry->second.callback);
        _inFlight.erase(entry);
        Fail(id, std::move(unsent), _curl->MultiStrerror(added));
    }
    return id;
}

void HttpClient::Fail(HttpRequestId id, HttpCallback callback, std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    _finished.push_back({id, std::move(callback), std::move(response)});
}

void HttpClient::Detach(HttpTransfer& transfer) {
    _curl->MultiRemoveHandle(_multi.get(), transfer.Easy());
}

void HttpClient::Cancel(HttpRequestId id) {
    if (auto pending = _inFlight.find(id); pending != _inFlight.end()) {
        Detach(*pending->second.transfer);
        _inFlight.erase(pending);
        return;
    }
    // Not in flight, so the request may have ended with its answer still queued; dropping it here
    // keeps the callback from running.
    std::erase_if(_finished, [id](const Finished& finished) { return finished.id == id; });
}

// Already false while the request's own callback runs, because DeliverFinished takes the entry out
// of the queue before calling.
bool HttpClient::Awaited(HttpRequestId id) const {
    return _inFlight.contains(id) ||
           std::any_of(_finished.begin(), _finished.end(), [id](const Finished& f) { return f.id == id; });
}

void HttpClient::CancelAll() {
    for (auto& [id, pending] : _inFlight) Detach(*pending.transfer);
    _inFlight.clear();
    _finished.clear();
}

void HttpClient::Poll() {
    // Without libcurl there is nothing to move, but requests that failed for want of it still wait
    // in _finished.
    if (_curl) CollectFinished();
    DeliverFinished();
}

void HttpClient::CollectFinished() {
    int running = 0;
    const CURLMcode performed = _curl->MultiPerform(_multi.get(), &running);
    if (performed != CURLM_OK) {
        // Nothing can move any more; tell every caller instead of leaving them waiting.
        for (auto& [id, pending] : _inFlight) {
            Detach(*pending.transfer);
            Fail(id, std::move(pending.callback), _curl->MultiStrerror(performed));
        }
        // Cleared after the loop, as erasing inside it would invalidate the iterator it runs on.
        _inFlight.clear();
        return;
    }
    int queued = 0;
    while (CURLMsg* message = _curl->MultiInfoRead(_multi.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;  // the message dies with the handle's removal
        HttpTransfer* transfer = HttpTransfer::FromEasy(*_curl, message->easy_handle);
        auto pending = _inFlight.find(transfer->Id());
        Detach(*transfer);
        // Id and Finish need the transfer, which the erase below destroys.
        _finished.push_back({transfer->Id(), std::move(pending->second.callback), transfer->Finish(result)});
        _inFlight.erase(pending);
    }
}

void HttpClient::DeliverFinished() {
    // Requests that a callback starts and that fail at once wait for the next
    // Poll, so a callback that keeps retrying can't hold this one forever.
    const HttpRequestId newestBeforeDelivery = _lastId;
    // With _lastId at 7 on entry, a request that a callback starts gets id 8; if it fails at once,
    // the loop stops on reaching it.
    while (!_finished.empty() && _finished.front().id <= newestBeforeDelivery) {
        // Taken out before the call, because the callback may start or cancel requests and so
        // change _finished.
        Finished next = std::move(_finished.front());
        _finished.pop_front();
        if (next.callback)
            GuardedCall("an HTTP answer callback", [&] { next.callback(std::move(next.response)); });
    }
}

}  // namespace engine
