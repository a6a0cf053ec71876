/*
 * Checks when and how an advertising id request is answered. Answer puts the simulated device's
 * reply into the process-wide device settings, Request collects what the callback receives in
 * results, and stepping the engine is what delivers it. The reply has to be set before the request
 * is made. The tests cover success, failure, silence, a request made from inside a frame, and an
 * engine that is destroyed while an answer is pending.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "platform/device/AdvertisingIdentifier.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine {
namespace {

class AdvertisingIdentifierTest : public ::testing::Test {
protected:
    // Back to default settings, since they outlive the fixture and its engine.
    ~AdvertisingIdentifierTest() override { Device::UseSettings({}); }

    void Answer(AdvertisingIdSettings settings) {
        DeviceSettings device;
        device.advertisingId = std::move(settings);
        Device::UseSettings(device);
    }
    void Request() {
        AdvertisingIdentifier::Request([this](const AdvertisingIdResult& r) { results.push_back(r); });
    }

    testing::LogCatcher log;
    Engine engine;
    std::vector<AdvertisingIdResult> results;
};

TEST_F(AdvertisingIdentifierTest, AnIdArrivesOnTheNextFrameNeverInsideTheRequest) {
    Answer({AdvertisingIdAnswer::Id, "38400000-8cf0-11bd-b23e-10b96e40000d", true, ""});
    Request();
    EXPECT_TRUE(results.empty());
    engine.Step(0.02f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].succeeded());
    EXPECT_EQ(results[0].id, "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_TRUE(results[0].trackingEnabled);
    // A second frame shows that the answer is delivered once and not repeated.
    engine.Step(0.02f);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdvertisingIdentifierTest, AnErrorArrivesAsAFailureWithItsMessage) {
    // Each pair holds the message the device gives and the error the caller should see.
    const std::pair<std::string, std::string> cases[] = {
        {"no play services", "no play services"},
        {"", std::string(AdvertisingIdSettings::kUnavailable)},  // an empty message must not read as success
    };
    for (const auto& [message, expected] : cases) {
        results.clear();
        // An id and a tracking flag are supplied along with the error, to show that the id does
        // not leak into a failed result.
        Answer({AdvertisingIdAnswer::Error, "ignored", true, message});
        Request();
        engine.Step(0.02f);
        ASSERT_EQ(results.size(), 1u) << message;
        EXPECT_FALSE(results[0].succeeded()) << message;
        EXPECT_EQ(results[0].id, "") << message;
        EXPECT_EQ(results[0].error, expected);
    }
}

TEST_F(AdvertisingIdentifierTest, ADeviceThatNeverAnswersNeverCallsBack) {
    Answer({AdvertisingIdAnswer::Never, "", false, ""});
    Request();
    // 600 steps of 0.02 s make 12 seconds of game time.
    for (int i = 0; i < 600; ++i) engine.Step(0.02f);
    EXPECT_TRUE(results.empty());
}

TEST_F(AdvertisingIdentifierTest, ARequestMadeDuringAFrameIsAnsweredInALaterOne) {
    struct Requester final : Component {
        std::function<void()> request;
        void Update() override {
            // The exchange empties the member before the call, so the request is made in the first
            // Update only and later frames do nothing.
            if (request) std::exchange(request, nullptr)();
        }
    };
    Answer({});
    auto& requester = engine.CreateObject("Requester").AddComponent<Requester>();
    std::optional<std::uint64_t> answeredIn;
    requester.request = [&] {
        AdvertisingIdentifier::Request([&](const AdvertisingIdResult&) { answeredIn = Time::frameCount(); });
    };
    engine.Step(0.02f);
    // The first step runs Update and so makes the request in frame 1; nothing may arrive within
    // that frame. The second step delivers it, and the callback records frame 2.
    EXPECT_FALSE(answeredIn);
    engine.Step(0.02f);
    EXPECT_EQ(answeredIn, 2u);
}

TEST_F(AdvertisingIdentifierTest, AnswersPendingWhenTheEngineGoesAwayAreDropped) {
    // Declared outside the inner block because the callback holds a reference to it and the check
    // comes after that engine is gone.
    bool called = false;
    {
        Engine shortLived;
        AdvertisingIdentifier::Request([&](const AdvertisingIdResult&) { called = true; });
    }
    // The fixture's engine is still running, so an answer that had outlived the short-lived engine
    // could turn up in this step.
    engine.Step(0.02f);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
