/*
 * Runs the tracking module against a loopback HTTP server and checks what arrives there, along
 * with the module's state after good, slow and failed answers. The fixture points the tracking
 * host at its own server, Boot puts the analytics manager and the module into the world, and the
 * helpers step frames until a request shows up. Consent is changed through a shared status object;
 * set after Boot and before the first stepped frame, it still affects the startup requests.
 * Arrival order is not fixed, so tests look requests up by event name.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/JsonText.h"
#include "kit/services/LNAPIManager.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNAnalyticsManager.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/TrackingRequest.h"
#include "platform/device/Device.h"
#include "tests/kit/support/KitLoopback.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using namespace Analytics;

constexpr const char* kApiKey = "test-api-key";
// ExpectedToken passes the key's length as the literal 16, so a key of another length needs that
// number changed too.
constexpr const char* kTokenKey = "TestTokenKey0123";

// The token as the endpoint checks it: HMAC-SHA256 of the body under the token key, in Base64 without its
// last character.
std::string ExpectedToken(const std::string& body) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), kTokenKey, 16, reinterpret_cast<const unsigned char*>(body.data()), body.size(),
         digest, &length);
    // A SHA-256 digest has 32 bytes, so the size is 4 * (34 / 3) = 44 characters. EVP_EncodeBlock
    // also writes a terminating zero, which lands on the string's own terminator. 32 bytes leave
    // one padding sign at the end, and pop_back takes it off, leaving 43 characters.
    std::string base64(4 * ((length + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), digest, static_cast<int>(length));
    base64.pop_back();
    return base64;
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class LNAPIManagerTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        UseFixturesWith(
            {{"LNAPISettings", {{"version", "1.2.0"}, {"TrackingHost", server.Base()}}},
             {"LNMainSettings", {{"version", "2.4.1"}, {"ApiKey", kApiKey}, {"TokenKey", kTokenKey}}}});
        engine::DeviceSettings device;
        device.deviceModel = "Pixel 8\r\nX-Injected: 1";
        device.operatingSystem = "Android OS 14";
        device.advertisingId.id = "38400000-8cf0-11bd-b23e-10b96e40000d";
        device.advertisingId.trackingEnabled = true;
        engine::Device::UseSettings(device);
        // The id is a static member and outlives a test, so it is put back to the default before
        // the next one boots.
        LNAPIManager::advertisingId = std::string(LNAPIManager::DEFAULT_ID);
    }
    void TearDown() override {
        world.reset();  // cancels what is still in flight before the server goes
        engine::Device::UseSettings({});
        KitTest::TearDown();
    }

    void Boot() { ModuleScene().Add("LNAnalyticsManager").Add("LNAPIManager").Instantiate(*world); }
    LNAPIManager& api() { return LNAPIManager::Instance(); }
    bool Arrived(std::size_t count) {
        return StepUntil(*world, [&] { return server.Tracked().size() >= count; });
    }
    static Core::JsonNode Body(const ReceivedRequest& r) {
        std::string error;
        auto body = Core::JsonText::Parse(r.body, error);
        return body ? *body : Core::JsonNode();
    }
    static std::string Metric(const ReceivedRequest& r, const char* key) {
        return Body(r)["metrics"][0][key].get<std::string>();
    }
    // The first request for the event, once it has arrived.
    std::optional<ReceivedRequest> Request(const std::string& evt) {
        std::optional<ReceivedRequest> found;
        StepUntil(*world, [&] {
            for (const auto& r : server.Tracked())
                if (Metric(r, "evt") == evt) found = r;
            return found.has_value();
        });
        return found;
    }

    KitLoopback server;
};

TEST_F(LNAPIManagerTest, EachRequestCarriesTheOrderedTextBodyAndItsSignature) {
    const std::int64_t before = Now();
    Boot();
    ASSERT_TRUE(Arrived(2));
    ASSERT_TRUE(StepUntil(*world, [&] { return api().IsInitialized(); }));

    for (const ReceivedRequest& r : server.Tracked()) {
        const Core::JsonNode body = Body(r);
        std::vector<std::string> keys;
        // The expected order is not alphabetical, so this also needs a JSON node that keeps the
        // keys in the order of the text.
        for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"idfa", "bundle_id", "session_id", "os", "build", "metrics"}));
        ASSERT_EQ(body["metrics"].size(), 1u);
        const Core::JsonNode& metric = body["metrics"][0];
        std::vector<std::string> metricKeys;
        for (auto it = metric.begin(); it != metric.end(); ++it) metricKeys.push_back(it.key());
        EXPECT_EQ(metricKeys, (std::vector<std::string>{"evt", "value", "ts"}));
        for (const auto* node : {&body["idfa"], &body["bundle_id"], &body["session_id"], &body["os"],
                                 &body["build"], &metric["evt"], &metric["value"], &metric["ts"]})
            EXPECT_TRUE(node->is_string()) << node->dump();
        EXPECT_EQ(body["session_id"], std::to_string(engine::Device::sessionId()));
        EXPECT_EQ(body["os"], "Android OS 14");
        EXPECT_EQ(body["bundle_id"], engine::Application::Info().identifier);
        const std::int64_t ts = std::stoll(metric["ts"].get<std::string>());
        EXPECT_GE(ts, before);
        EXPECT_LE(ts, Now());
        EXPECT_EQ(r.body.find('\n'), std::string::npos) << "compact";

        EXPECT_EQ(r.headers.find("X-Lumeno-Client")->second, TrackingRequest::CLIENT_VALUE);
        // The token is computed over the bytes received, not over a parsed and rewritten body,
        // since different spacing or key order would give another digest.
        EXPECT_EQ(r.headers.find("Authorization")->second,
                  std::string("Lumeno ") + kApiKey + ":" + ExpectedToken(r.body));
        // Only the carriage return and line feed are dropped: Pixel 8 and the text after the break
        // close up in one header value, and no header named X-Injected appears.
        EXPECT_EQ(r.headers.find("X-Device-Model")->second, "Pixel 8X-Injected: 1");
        EXPECT_EQ(r.headers.count("X-Injected"), 0u);
    }
}

// The two requests travel on their own connections, so the server may receive them in either order;
// the module's own events may follow them.
TEST_F(LNAPIManagerTest, InitCarriesTheDefaultIdAndTheLaunchTheDevicesId) {
    Boot();
    std::map<std::string, std::string> idByEvent;
    ASSERT_TRUE(StepUntil(*world, [&] {
        for (const ReceivedRequest& r : server.Tracked())
            idByEvent[Metric(r, "evt")] = Body(r)["idfa"].get<std::string>();
        return idByEvent.contains(std::string(LNAPIManager::EVENT_INIT)) &&
               idByEvent.contains(std::string(LNAPIManager::EVENT_LAUNCH));
    }));
    // Init carries the default id even though the device has one and permits tracking; the
    // device's id comes with the launch event.
    EXPECT_EQ(idByEvent[std::string(LNAPIManager::EVENT_INIT)], LNAPIManager::DEFAULT_ID);
    EXPECT_EQ(idByEvent[std::string(LNAPIManager::EVENT_LAUNCH)], "38400000-8cf0-11bd-b23e-10b96e40000d");
}

struct ConsentCase {
    std::string name;
    bool targetedAdvertising;
    bool aboveAgeLimit;
    bool sendsDeviceId;
};

class AdvertisingIdConsent : public LNAPIManagerTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(AdvertisingIdConsent, DeviceIdGoesOutOnlyWithConsentAndAboveTheAgeLimit) {
    Boot();
    // The reference is to the shared status, so the assignments reach the module without another
    // call. They come after Boot and before the first stepped frame, ahead of the launch request.
    Consent::GDPRStatus& status = Consent::LNAuthorizationTracking::GdprStatus();
    status.targetedAdvertising = GetParam().targetedAdvertising;
    status.aboveAgeLimit = GetParam().aboveAgeLimit;
    ASSERT_TRUE(Arrived(2));
    ASSERT_TRUE(StepUntil(*world, [&] { return api().IsInitialized(); }));
    LNAnalytics::NewDesignEvent("Later", 1.0f);
    ASSERT_TRUE(Arrived(3));
    for (const auto& r : server.Tracked()) {
        // The init event carries the default id whatever the consent, so the rule does not apply
        // to it.
        if (Metric(r, "evt") == LNAPIManager::EVENT_INIT) continue;
        EXPECT_EQ(Body(r)["idfa"], GetParam().sendsDeviceId ? "38400000-8cf0-11bd-b23e-10b96e40000d"
                                                            : std::string(LNAPIManager::PLACEHOLDER_ID));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AdvertisingIdConsent,
                         ::testing::Values(ConsentCase{"Consented", true, true, true},
                                           ConsentCase{"NoTargetedAdvertising", false, true, false},
                                           ConsentCase{"BelowTheAgeLimit", true, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LNAPIManagerTest, WithdrawnConsentStopsTheIdAndAnalyticsOffStopsSending) {
    Boot();
    ASSERT_TRUE(Request(std::string(LNAPIManager::EVENT_LAUNCH)));
    ASSERT_TRUE(StepUntil(*world, [&] { return api().IsInitialized(); }));
    // The launch has gone out by now, so the change reaches a running module: the id must follow
    // the current consent, not the one at the start.
    Consent::LNAuthorizationTracking::GdprStatus().targetedAdvertising = false;
    LNAnalytics::NewDesignEvent("AfterWithdrawal", 1.0f);
    const auto withdrawn = Request("AfterWithdrawal");
    ASSERT_TRUE(withdrawn);
    EXPECT_EQ(Body(*withdrawn)["idfa"], LNAPIManager::PLACEHOLDER_ID);

    Consent::LNAuthorizationTracking::GdprStatus().analytics = false;
    // Thirty frames give requests already under way time to arrive, so that they do not spoil the
    // comparison after the next thirty.
    Steps(30);
    const std::size_t before = server.Tracked().size();
    LNAnalytics::NewDesignEvent("AfterAnalyticsOff", 1.0f);
    Steps(30);
    EXPECT_EQ(server.Tracked().size(), before);
}

TEST_F(LNAPIManagerTest, NoRequestWithoutAnalyticsConsent) {
    Boot();
    Consent::LNAuthorizationTracking::GdprStatus().analytics = false;
    // The event is raised while analytics is off; neither it nor the startup requests may reach
    // the server, and the module ends in Failed.
    LNAnalytics::NewProgressionEvent(ProgressionStatus::Start, "1", "main", -1);
    ASSERT_TRUE(StepUntil(*world, [&] { return api().State() == Core::ModuleState::Failed; }));
    Steps(30);
    EXPECT_EQ(server.Server().Arrived(), 0);
}

TEST_F(LNAPIManagerTest, DeliveriesBecomeEventsWithTheirValues) {
    // A decimal comma in the device culture makes the formatting visible: 0.5 has to arrive as
    // 0,5.
    engine::Culture::SetDevice(engine::Culture{.decimalSeparator = ',', .groupSeparator = '.'});
    Boot();
    ASSERT_TRUE(StepUntil(*world, [&] { return api().IsInitialized(); }));
    LNAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "7", "main", -1);
    LNAnalytics::NewDesignEvent("Popup", 0.5f);
    LNAnalytics::NewAdEvent(AdAction::Impression, AdType::RewardedVideo, "max", "SkipLevel");
    LNAnalytics::NewDesignEvent("Consent", {{"ads", true}, {"n", 3}}, 0.0f);
    // A progression value joins its arguments without separators: 7, main and -1 give 7main-1. An
    // ad event puts action and type into the event name and its last two arguments into the value.
    // A dictionary becomes key=value pairs with commas between them, and a boolean is written
    // True.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Complete", "7main-1"},
        {"Popup", "0,5"},
        {"Impression_RewardedVideo", "max_SkipLevel"},
        {"Consent", "ads=True,n=3"}};
    for (const auto& [evt, value] : expected) {
        const auto request = Request(evt);
        ASSERT_TRUE(request) << evt;
        EXPECT_EQ(Metric(*request, "value"), value) << evt;
    }
}

TEST_F(LNAPIManagerTest, OnlyATwoHundredAnswerInitialises) {
    server.AnswerTracking(401);
    Boot();
    ASSERT_TRUE(StepUntil(*world, [&] { return api().State() == Core::ModuleState::Failed; }));
    EXPECT_FALSE(api().IsInitialized());
    EXPECT_GT(api().PooledEvents(), 0u) << "the kit's own events wait in the pool";
}

TEST_F(LNAPIManagerTest, SlowEndpointNeverHoldsAFrameAndALateSuccessReportsOnce) {
    // The answer is held for 3.5 s of real time, longer than the 3 s watchdog, so the failure
    // comes first and the success late.
    server.AnswerTracking(200, std::chrono::milliseconds(3500));
    Boot();
    int managerReports = 0;
    LNAnalyticsManager::Instance().Callbacks().OnInitialized.Subscribe([&](bool) { ++managerReports; });
    std::vector<double> updates;  // milliseconds
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!api().IsInitialized() && std::chrono::steady_clock::now() < deadline) {
        const auto start = std::chrono::steady_clock::now();
        // Update is called directly and timed alone, so the cost of the rest of the frame in Step
        // does not blur the figures.
        api().Update();
        updates.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a real server is under test
        // Thirty steps of 0.1 add up to 3 s of stepped time, while a pass may take little more
        // than the 1 ms sleep in real time.
        world->Step(0.1f);  // the 3 s watchdog ends well before the answer
    }
    EXPECT_TRUE(api().IsInitialized()) << "a late success still initialises";
    // An update that waited for the server would take the 3.5 s it holds the answer. The 99th
    // percentile keeps the 1 ms frame budget; the longest is only bounded, since a loaded machine
    // may pause the thread mid-update.
    std::sort(updates.begin(), updates.end());
    ASSERT_FALSE(updates.empty());
    // With 200 samples the index is 198, the 199th smallest; size * 99 / 100 stays below size for
    // a list that is not empty.
    EXPECT_LT(updates[updates.size() * 99 / 100], 1.0);
    EXPECT_LT(updates.back(), 100.0);
    EXPECT_EQ(managerReports, 1) << "the manager completed once, at the watchdog's failure";
}

TEST_F(LNAPIManagerTest, RefusedConnectionFailsAndLogsNoSecret) {
    // These fixtures replace the host from SetUp with a port that refuses the connection, so the
    // failure comes from the transport and not from an answer.
    UseFixturesWith(
        {{"LNAPISettings", {{"version", "1.2.0"}, {"TrackingHost", "http://127.0.0.1:9"}}},
         {"LNMainSettings", {{"version", "2.4.1"}, {"ApiKey", kApiKey}, {"TokenKey", kTokenKey}}}});
    Boot();
    ASSERT_TRUE(StepUntil(*world, [&] { return api().State() == Core::ModuleState::Failed; }));
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find(kApiKey), std::string::npos) << line.text;
        // The first part of the device id is enough to search for, so a shortened id in a log line
        // is found as well.
        EXPECT_EQ(line.text.find("38400000-8cf0"), std::string::npos) << line.text;
    }
}

TEST_F(LNAPIManagerTest, PlainHttpHostIsRefused) {
    // Here the host setting names a machine outside loopback over plain HTTP, and the module has
    // to give up instead of initialising.
    UseFixturesWith(
        {{"LNAPISettings", {{"version", "1.2.0"}, {"TrackingHost", "http://tracking.example.com"}}}});
    Boot();
    ASSERT_TRUE(StepUntil(*world, [&] { return api().State() == Core::ModuleState::Failed; }));
    EXPECT_EQ(server.Server().Arrived(), 0);
}

}  // namespace
}  // namespace Lumeno::Testing
