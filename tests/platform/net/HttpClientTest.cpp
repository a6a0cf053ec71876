/*
 * Drives HttpClient against servers on the loopback address and checks what its callbacks receive.
 * A test usually registers routes, starts the server, queues requests with Get or Post, and then
 * calls Poll until the answer is delivered on its own thread. Callbacks write into locals captured
 * by reference, which the test reads after PollUntil reports them filled. Routes that block in
 * Hold keep a request open while the test cancels it, lets it time out or destroys the client. The
 * lifetime and TLS tests build their own server and client instead of using the fixture's.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/platform/net/LoopbackSocket.h"
#include "tests/platform/net/RawPeer.h"

namespace engine::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::LoopbackServer;
using testing::LoopbackSocket;
using testing::RawPeer;

// Longer than the timeouts given to requests for held routes (5, 0.3 and 0.2 s), so the client
// gives up before a hold runs out.
constexpr auto kHoldLongest = 10s;

// A real server is under test, so waiting here is for the network, not a clock.
bool PollUntil(HttpClient& client, const std::function<bool()>& done,
               std::chrono::milliseconds deadline = 10s) {
    const auto end = Clock::now() + deadline;
    // The condition is asked before the clock, so an answer delivered by the last Poll counts even
    // if the deadline passed meanwhile.
    while (!done()) {
        if (Clock::now() > end) return false;
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Routes shared by several tests: "/" answers "hello" at once, "/slow" answers
// "late" once the server releases it.
void AddHelloAndSlowRoutes(LoopbackServer& server) {
    server.Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello", "text/plain");
    });
    // The handler keeps a reference to the server, which must therefore outlive its routes.
    server.Routes().Get("/slow", [&server](const httplib::Request&, httplib::Response& response) {
        server.Hold(kHoldLongest);
        response.set_content("late", "text/plain");
    });
}

class HttpClientTest : public ::testing::Test {
protected:
    // This member hides the free function of the same name, so calls from inside the fixture need
    // the net:: prefix to reach it.
    bool PollUntil(const std::function<bool()>& done) { return net::PollUntil(client, done); }
    // For checks that something does not happen.
    void PollFor(std::chrono::milliseconds duration) {
        // A condition that is never true makes PollUntil run for the whole duration; its false
        // result is expected and ignored.
        net::PollUntil(
            client, [] { return false; }, duration);
    }

    HttpResponse GetAndWait(const std::string& url, std::vector<HttpHeader> headers = {},
                            double timeout = 5.0) {
        std::optional<HttpResponse> answer;
        client.Get(url, headers, timeout, [&answer](HttpResponse response) { answer = std::move(response); });
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. After a missed deadline the caller gets a default response and its own checks
        // still run.
        EXPECT_TRUE(PollUntil([&answer] { return answer.has_value(); })) << url;
        return answer.value_or(HttpResponse{});
    }

    // Members are destroyed in reverse order, so the client drops its open requests before the
    // server goes away.
    LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, OnlyTwoHundredsCountAsSuccess) {
    // The digits in the path choose the status: "/status/404" answers 404 with the body "answer
    // 404".
    server.Routes().Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("answer " + std::string(request.matches[1]), "text/plain");
    });
    server.Start();

    // The 301 has no Location header, so it must come back as it is, body included.
    const std::pair<long, bool> cases[] = {
        {200, true}, {201, true}, {301, false}, {404, false}, {500, false}};
    for (const auto& [status, success] : cases) {
        SCOPED_TRACE(status);
        const HttpResponse response = GetAndWait(server.Url("/status/" + std::to_string(status)));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "answer " + std::to_string(status));
        EXPECT_EQ(response.Success(), success);
        // A completed exchange with a status such as 404 must still fill in the error; only a
        // success leaves it empty.
        EXPECT_EQ(response.error.empty(), success) << response.error;
    }
}

TEST_F(HttpClientTest, PostSendsBodyAndHeadersAsGiven) {
    // The handler fills these while this thread polls. They are read after the answer has come
    // back, by which time the handler has finished with them.
    std::string method, body, token, contentType;
    server.Routes().Post("/v1/tracking", [&](const httplib::Request& request, httplib::Response& response) {
        method = request.method;
        body = request.body;
        token = request.get_header_value("Authorization");
        contentType = request.get_header_value("Content-Type");
        response.set_content("ok", "text/plain");
    });
    server.Start();

    // A NUL inside the body would cut it short if its length were taken from the text.
    const std::string sent("{\"evt\":\"Launch\"}\0tail", 21);
    const std::vector<HttpHeader> headers = {{"Content-Type", "application/json"},
                                             {"Authorization", "Key abc:token"}};
    std::optional<HttpResponse> answer;
    client.Post(server.Url("/v1/tracking"), sent, headers, 5.0,
                [&answer](HttpResponse response) { answer = std::move(response); });
    ASSERT_TRUE(PollUntil([&answer] { return answer.has_value(); }));

    EXPECT_TRUE(answer->Success()) << answer->error;
    EXPECT_EQ(answer->body, "ok");
    EXPECT_EQ(method, "POST");
    // Equal only if all 21 bytes came through: 16 of JSON, the NUL and the 4 of "tail".
    EXPECT_EQ(body, sent);
    EXPECT_EQ(token, "Key abc:token");
    EXPECT_EQ(contentType, "application/json");
}

TEST_F(HttpClientTest, HeaderWithAnEmptyValueIsStillSent) {
    // The raw request text is needed here, since get_header_value gives an empty string both for
    // an empty header and for a missing one.
    const RawPeer peer;
    const HttpHeader empty{"X-Model", ""};
    const HttpResponse response =
        GetAndWait("http://127.0.0.1:" + std::to_string(peer.Port()) + "/", {empty});
    EXPECT_EQ(response.status, 204) << response.error;
    // The line breaks on both sides prove a complete header line with nothing after the colon.
    EXPECT_NE(peer.Head().find("\r\nX-Model:\r\n"), std::string::npos) << peer.Head();
}

TEST_F(HttpClientTest, RefusesHeadersThatWouldChangeTheRequest) {
    AddHelloAndSlowRoutes(server);
    server.Start();

    // The first three values hold a line break or a NUL; the last three names hold a space, hold a
    // colon or are empty.
    const HttpHeader cases[] = {
        {"X-Model", "phone\r\nX-Injected: 1"},
        {"X-Model", "phone\nGET /other HTTP/1.1"},
        {"X-Model", std::string("phone\0rest", 10)},
        {"X Model", "phone"},
        {"X-Model:", "phone"},
        {"", "phone"},
    };
    for (const HttpHeader& header : cases) {
        SCOPED_TRACE(header.name);
        std::optional<HttpResponse> answer;
        client.Get(server.Url("/"), std::span(&header, 1), 5.0,
                   [&answer](HttpResponse response) { answer = std::move(response); });
        // Even a request refused at once reports through Poll, so callers never have to expect a
        // callback while still inside Get.
        EXPECT_FALSE(answer.has_value()) << "called back inside Get";
        // A refused request does not count as in flight, although its answer is still waiting to
        // be delivered.
        EXPECT_EQ(client.InFlight(), 0u);
        client.Poll();
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->Success());
        EXPECT_FALSE(answer->error.empty());
        EXPECT_EQ(answer->status, 0);
    }
    // Checked after the loop, so it covers all the cases: none of them reached the server.
    EXPECT_EQ(server.Arrived(), 0);
}

TEST_F(HttpClientTest, SlowServerEndsInTimeout) {
    AddHelloAndSlowRoutes(server);
    server.Start();

    const auto started = Clock::now();
    const HttpResponse response = GetAndWait(server.Url("/slow"), {}, 0.2);
    // Well above the 0.2 s timeout yet well below the 10 s hold, so only the client's own timeout
    // can meet it.
    EXPECT_LT(Clock::now() - started, 3s);
    EXPECT_FALSE(response.Success());
    // Status 0 means that no status line was received.
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, BodyCutShortAfterSuccessStatusIsFailure) {
    server.Routes().Get("/truncated", [this](const httplib::Request&, httplib::Response& response) {
        // Announces 1000 bytes but sends 100. The next call has offset 100 and blocks, so the
        // connection stays open with 900 bytes owed until the 0.3 s timeout ends the request.
        response.set_content_provider(1000, "text/plain",
                                      [this](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset > 0) {
                                              server.Hold(kHoldLongest);
                                              return false;
                                          }
                                          sink.write(std::string(100, 'x').data(), 100);
                                          return true;
                                      });
    });
    server.Start();

    const HttpResponse response = GetAndWait(server.Url("/truncated"), {}, 0.3);
    // The status came with the headers and is kept, so Success cannot be judged from the status
    // alone.
    EXPECT_EQ(response.status, 200);
    EXPECT_FALSE(response.Success());
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, RefusedConnectionIsAnError) {
    // Kept alive through the request so that no other process can listen on the port and answer.
    const LoopbackSocket port;  // bound, never listened on
    ASSERT_NE(port.Port(), 0);
    const HttpResponse response = GetAndWait("http://127.0.0.1:" + std::to_string(port.Port()) + "/");
    EXPECT_FALSE(response.Success());
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, FetchesOnlyHttpAddresses) {
    // A client that followed the file address would hand back local content, which is why the body
    // must be empty as well.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "not an address"}) {
        SCOPED_TRACE(url);
        const HttpResponse response = GetAndWait(url);
        EXPECT_FALSE(response.Success());
        EXPECT_FALSE(response.error.empty());
        EXPECT_TRUE(response.body.empty());
    }
}

std::string PatternedBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // 131 is odd, so every run of 256 bytes holds each byte value once, NULs and line breaks
    // included: 0, 131, 6, 137 and so on.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131) % 256);
    return bytes;
}

TEST_F(HttpClientTest, LargeBodiesArriveWhole) {
    // Both sizes are odd (8388625 and 6291461 bytes), so the last piece is a short one for any
    // buffer of even size.
    const std::string download = PatternedBytes(8 * 1024 * 1024 + 17);
    const std::string upload = PatternedBytes(6 * 1024 * 1024 + 5);
    std::string uploaded;
    server.Routes().Get("/large", [&download](const httplib::Request&, httplib::Response& response) {
        response.set_content(download, "application/octet-stream");
    });
    server.Routes().Post("/upload",
                         [&uploaded](const httplib::Request& request, httplib::Response& response) {
                             uploaded = request.body;
                             response.set_content("stored", "text/plain");
                         });
    server.Start();

    const HttpResponse fetched = GetAndWait(server.Url("/large"), {}, 30.0);
    EXPECT_TRUE(fetched.Success()) << fetched.error;
    // Compared inside EXPECT_TRUE so that a mismatch prints a size and not megabytes of binary
    // data.
    EXPECT_TRUE(fetched.body == download) << "received " << fetched.body.size() << " bytes";

    std::optional<HttpResponse> stored;
    const HttpHeader binary{"Content-Type", "application/octet-stream"};
    client.Post(server.Url("/upload"), upload, std::span(&binary, 1), 30.0,
                [&stored](HttpResponse response) { stored = std::move(response); });
    ASSERT_TRUE(PollUntil([&stored] { return stored.has_value(); }));
    EXPECT_TRUE(stored->Success()) << stored->error;
    EXPECT_TRUE(uploaded == upload) << "server got " << uploaded.size() << " bytes";
}

TEST_F(HttpClientTest, AnswersArriveOnlyDuringPollOnTheCallingThread) {
    AddHelloAndSlowRoutes(server);
    server.Start();

    std::optional<HttpResponse> answer;
    std::thread::id calledOn;
    client.Get(server.Url("/"), {}, 5.0, [&](HttpResponse response) {
        answer = std::move(response);
        calledOn = std::this_thread::get_id();
    });
    // Time enough for a loopback exchange, had the client been working in the background.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(server.Arrived(), 0) << "the request went out without Poll";
    // A queued request counts as in flight before anything has been sent.
    EXPECT_EQ(client.InFlight(), 1u);

    ASSERT_TRUE(PollUntil([&answer] { return answer.has_value(); }));
    EXPECT_EQ(answer->body, "hello");
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
    AddHelloAndSlowRoutes(server);
    server.Start();

    int calls = 0;
    const auto count = [&calls](HttpResponse) { ++calls; };
    for (int i = 0; i < 3; ++i) client.Get(server.Url("/slow"), {}, 5.0, count);
    // Waiting for all three arrivals makes sure that CancelAll meets requests the server is
    // already handling.
    ASSERT_TRUE(PollUntil([this] { return server.Arrived() == 3; }));
    const HttpHeader badHeader{"X-Bad", "a\r\nb"};
    // The fourth request is refused for its header, so CancelAll must also drop an answer that is
    // queued without being in flight.
    client.Get(server.Url("/slow"), std::span(&badHeader, 1), 5.0,
               count);  // failed, answer not yet delivered

    client.CancelAll();
    EXPECT_EQ(client.InFlight(), 0u);
    server.Release();
    // With the handlers released, further polling gives a stray callback the chance to show
    // itself.
    PollFor(300ms);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CancelDropsOnlyThatRequest) {
    AddHelloAndSlowRoutes(server);
    server.Start();

    bool firstCalled = false;
    std::optional<HttpResponse> second;
    const HttpRequestId first =
        client.Get(server.Url("/slow"), {}, 5.0, [&](HttpResponse) { firstCalled = true; });
    client.Get(server.Url("/slow"), {}, 5.0, [&](HttpResponse response) { second = std::move(response); });
    ASSERT_TRUE(PollUntil([this] { return server.Arrived() == 2; }));

    client.Cancel(first);
    client.Cancel(first);  // twice is harmless
    EXPECT_EQ(client.InFlight(), 1u);
    server.Release();
    ASSERT_TRUE(PollUntil([&second] { return second.has_value(); }));
    EXPECT_EQ(second->body, "late");
    // Both handlers were released together, so the first answer could trail the second; keep
    // polling before concluding that it was dropped.
    PollFor(100ms);
    EXPECT_FALSE(firstCalled);
}

TEST_F(HttpClientTest, CallbackCanCancelAnAnswerWaitingBehindIt) {
    AddHelloAndSlowRoutes(server);
    server.Start();

    // Both answers usually land in the same Poll; whichever is delivered first cancels the other.
    int calls = 0;
    // Callbacks run only inside Poll, so both ids are set before either callback reads them.
    HttpRequestId ids[2] = {};
    for (int i = 0; i < 2; ++i) {
        // other is captured by value (1 for request 0, 0 for request 1) because i changes and ends
        // with the loop.
        ids[i] = client.Get(server.Url("/"), {}, 5.0, [&, other = 1 - i](HttpResponse) {
            ++calls;
            client.Cancel(ids[other]);
        });
    }
    ASSERT_TRUE(PollUntil([this] { return server.Arrived() == 2; }));
    // Sleeping without Poll lets answers still on their way pile up for the next one.
    std::this_thread::sleep_for(100ms);
    PollFor(200ms);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, RequestStartedInsideACallbackAnswersInALaterPoll) {
    // The bad header makes each request fail without a network, so its answer is ready for the
    // next Poll and no server is needed.
    const HttpHeader badHeader{"X-Bad", "a\nb"};
    int calls = 0;
    // retry captures itself by reference to queue the next request, and the limit of 3 ends the
    // chain. A client that delivered new answers within the same Poll would show 3 calls after the
    // first Poll, not 1.
    std::function<void(HttpResponse)> retry = [&](HttpResponse) {
        if (++calls < 3) client.Get("http://127.0.0.1/", std::span(&badHeader, 1), 1.0, retry);
    };
    client.Get("http://127.0.0.1/", std::span(&badHeader, 1), 1.0, retry);

    client.Poll();
    EXPECT_EQ(calls, 1);
    client.Poll();
    EXPECT_EQ(calls, 2);
}

TEST(HttpClientLifetime, DestroyingTheClientDropsCallbacks) {
    LoopbackServer server;
    AddHelloAndSlowRoutes(server);
    server.Start();

    bool called = false;
    {
        // The inner scope destroys the client while the server still holds the request; called
        // lives outside it, so it can be checked afterwards.
        HttpClient client;
        client.Get(server.Url("/slow"), {}, 5.0, [&called](HttpResponse) { called = true; });
        ASSERT_TRUE(PollUntil(client, [&server] { return server.Arrived() == 1; }));
    }
    server.Release();
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, PollNeverWaitsForASlowServer) {
    AddHelloAndSlowRoutes(server);
    server.Start();

    bool answered = false;
    client.Get(server.Url("/slow"), {}, 5.0, [&answered](HttpResponse) { answered = true; });
    std::vector<Clock::duration> polls;
    const auto end = Clock::now() + 500ms;
    while (Clock::now() < end) {
        const auto before = Clock::now();
        client.Poll();
        polls.push_back(Clock::now() - before);
        std::this_thread::sleep_for(1ms);
    }
    // Proves the timings were taken with a request open at the server and unanswered, not with an
    // idle client.
    EXPECT_EQ(server.Arrived(), 1);
    EXPECT_FALSE(answered);
    // A Poll that waited for the server would take the whole half second it holds
    // the answer. The 99th percentile keeps the 1 ms frame budget; the longest one
    // is only bounded, since a loaded machine may pause the thread mid-Poll.
    std::sort(polls.begin(), polls.end());
    // Guards the index and the back() below, which need at least one sample.
    ASSERT_FALSE(polls.empty());
    auto us = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    // With 400 samples this is index 396 of the sorted list; the index stays below the size for
    // any list that is not empty.
    Clock::duration p99 = polls[polls.size() * 99 / 100];
    EXPECT_LT(p99, 1ms) << us(p99) << " us";
    EXPECT_LT(polls.back(), 100ms) << us(polls.back()) << " us";
}

// Deleters that let unique_ptr release OpenSSL objects, which must go back through the library's
// own free functions.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// A certificate for 127.0.0.1 that no authority has signed.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    const std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    X509* cert = certificate.get();
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, so that its dates are no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    // The first -1 has OpenSSL measure the string, the second appends the entry, and 0 starts a
    // new name component.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(cert, key.get(), EVP_sha256());
    // The server's TLS context takes its own references to both objects, so the local owners can
    // release theirs on return.
    return std::make_unique<httplib::SSLServer>(cert, key.get());
}

TEST(HttpClientTls, RefusesAServerWhoseCertificateIsNotTrusted) {
    LoopbackServer server(SelfSignedServer());
    // Without a working TLS setup the request would fail for another reason than the one under
    // test.
    ASSERT_TRUE(server.Routes().is_valid());
    server.Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    server.Start();

    HttpClient client;
    std::optional<HttpResponse> answer;
    client.Get(server.Url("/", "https"), {}, 5.0,
               [&answer](HttpResponse response) { answer = std::move(response); });
    ASSERT_TRUE(PollUntil(client, [&answer] { return answer.has_value(); }));
    EXPECT_FALSE(answer->Success());
    EXPECT_TRUE(answer->body.empty());
    // The error has to mention the certificate, or a refused connection would pass as well.
    EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
    // The handshake must fail before the request is sent, so no route is reached.
    EXPECT_EQ(server.Arrived(), 0);
}

}  // namespace
}  // namespace engine::net
