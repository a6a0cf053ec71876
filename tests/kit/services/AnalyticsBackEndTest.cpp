/*
 * Takes an analytics back-end through pooling, start, failure and success, and checks what it
 * delivers. Static LNAnalytics calls reach the RecordingBackEnd placed in the scene; they wait in
 * its pool until Finish(true), which replays them in order, and later events then follow directly.
 * The first engine step starts the manager and the back-end, but the test itself decides when
 * initialization completes. The kit's own events land in the same recording, so GameEvents filters
 * them out before a comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/services/LNAnalytics.h"
#include "kit/services/LNAnalyticsAbstract.h"
#include "kit/services/LNAnalyticsManager.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNGDPRManager.h"
#include "kit/services/LNSystemATT.h"
#include "platform/engine/ComponentRegistry.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Analytics {

// A back-end that records what it delivers and starts when the test says so.
class RecordingBackEnd final : public LNAnalyticsAbstract<RecordingBackEnd> {
public:
    static std::string Name() { return "RecordingBackEnd"; }
    std::vector<std::string> delivered;

    // Init() does nothing, so the back-end stays in Started until a test calls this. It can be
    // called again: a success may follow a failure.
    void Finish(bool success) { InitializationComplete(success); }
    std::string ModuleName() const override { return Name(); }

protected:
    void Init() override {}
    // Deliveries are recorded as short strings, here status and level, such as "Start 1".
    void ProgressionEvent(const ProgressionEventArgs& e) override {
        delivered.push_back(std::string(NameOf(e.status)) + " " + e.level);
    }
    void DesignEventSimple(const std::string& eventId, float) override { delivered.push_back(eventId); }
    // Records the id and the number of fields, such as "Consent 2". The value is left out, so the
    // test that needs it listens to the callbacks instead.
    void DesignEventDictio(const std::string& eventId, const CustomFields& fields) override {
        delivered.push_back(eventId + " " + std::to_string(fields.size()));
    }
    void AdEvent(const AdEventArgs& e) override {
        delivered.push_back(std::string(NameOf(e.action)) + " " + std::string(NameOf(e.type)));
    }
    const Core::ILNModuleSettings& Settings() const override {
        return Consent::LNSystemATTSettings::settings();
    }
    engine::Color LogColor() const override { return engine::Color::White(); }
    std::string RemoteConfigKey() const override { return "RecordingBackEndEnabled"; }
};
REGISTER_COMPONENT(RecordingBackEnd);

}  // namespace Lumeno::Analytics

namespace Lumeno::Testing {
namespace {

using namespace Analytics;

class AnalyticsBackEndTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The scene is built but not stepped, so a test can send events before any module has
        // started.
        ModuleScene().Add("LNAnalyticsManager").Add<RecordingBackEnd>().Instantiate(*world);
    }
    RecordingBackEnd& backEnd() { return RecordingBackEnd::Instance(); }
    // The first frame runs the kit's chain, which starts the manager and its back-end.
    void Start() { Steps(1); }
    // What the back-end delivered of the test's events, without the kit's own.
    std::vector<std::string> GameEvents() {
        // The filter goes by prefix, so a test event must not begin with either of these words or
        // it would vanish from the result.
        std::vector<std::string> events;
        for (const std::string& e : backEnd().delivered)
            if (!e.starts_with("Initialisation") && !e.starts_with("GdprConsent")) events.push_back(e);
        return events;
    }
    // One event for each of the four recording overrides. Level "1" is recorded as "Start 1",
    // "Popup", "Consent 2" and "Impression RewardedVideo".
    static void SendOneOfEach(const std::string& level) {
        LNAnalytics::NewProgressionEvent(ProgressionStatus::Start, level, "main", -1);
        LNAnalytics::NewDesignEvent("Popup", 1.0f);
        LNAnalytics::NewDesignEvent("Consent", {{"a", true}, {"b", 2}}, 5.0f);
        LNAnalytics::NewAdEvent(AdAction::Impression, AdType::RewardedVideo, "max", "SkipLevel");
    }
};

TEST_F(AnalyticsBackEndTest, EventsBeforeTheStartAreReplayedInArrivalOrderBeforeLaterOnes) {
    SendOneOfEach("1");
    // An exact count is possible because the kit's chain hasn't run yet and has added no events of
    // its own.
    EXPECT_EQ(backEnd().PooledEvents(), 4u);
    Start();
    EXPECT_EQ(backEnd().State(), Core::ModuleState::Started);
    // Started is not enough for a delivery; the pool is held until the initialization reports
    // success.
    EXPECT_TRUE(backEnd().delivered.empty());
    backEnd().Finish(true);
    LNAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "1", "main", -1);

    EXPECT_EQ(GameEvents(), (std::vector<std::string>{"Start 1", "Popup", "Consent 2",
                                                      "Impression RewardedVideo", "Complete 1"}));
    EXPECT_EQ(backEnd().PooledEvents(), 0u) << "the replay delivers; it does not pool again";
}

TEST_F(AnalyticsBackEndTest, FailedBackEndKeepsItsPoolUntilALaterSuccess) {
    Start();
    SendOneOfEach("2");
    backEnd().Finish(false);
    EXPECT_TRUE(backEnd().delivered.empty());
    // After Start() the pool can also hold the kit's own events, so the next check is relative to
    // this count.
    const std::size_t pooled = backEnd().PooledEvents();
    LNAnalytics::NewDesignEvent("AfterFailure", 0.0f);
    EXPECT_EQ(backEnd().PooledEvents(), pooled + 1);

    // The failure neither delivered nor emptied the pool, so this success replays everything,
    // including the event sent after the failure.
    backEnd().Finish(true);
    EXPECT_EQ(GameEvents(), (std::vector<std::string>{"Start 2", "Popup", "Consent 2",
                                                      "Impression RewardedVideo", "AfterFailure"}));
}

TEST_F(AnalyticsBackEndTest, OwnHubAnnouncesDeliveriesWithTheDesignValue) {
    std::vector<float> values;
    backEnd().Callbacks().OnSendDesignEventDictio.Subscribe([&](const DesignEventDictioArgs& e) {
        // The kit's own events pass through the same hub, so only the test's event is collected.
        if (e.eventId == "Consent") values.push_back(e.value);
    });
    LNAnalytics::NewDesignEvent("Consent", {{"a", true}}, 5.0f);
    EXPECT_TRUE(values.empty()) << "pooled events are not announced yet";
    Start();
    backEnd().Finish(true);
    EXPECT_EQ(values, (std::vector<float>{5.0f}));
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal plus a string in release builds.
std::string EventName(std::size_t i) {
    return std::string("E").append(std::to_string(i));
}

TEST_F(AnalyticsBackEndTest, PoolKeepsTheNewestEventsAndReportsTheDropOnce) {
    // Three more than fit: E0, E1 and E2 are dropped, and E3 becomes the oldest one kept.
    const std::size_t sent = RecordingBackEnd::MAX_POOLED_EVENTS + 3;
    for (std::size_t i = 0; i < sent; ++i) LNAnalytics::NewDesignEvent(EventName(i), 0.0f);
    EXPECT_EQ(backEnd().PooledEvents(), RecordingBackEnd::MAX_POOLED_EVENTS);
    int fullWarnings = 0;
    // The comparison adds 1 for a matching line and 0 otherwise. Three events are dropped, yet one
    // warning is expected.
    for (const auto& line : log.lines) fullWarnings += line.text.find("pool is full") != std::string::npos;
    EXPECT_EQ(fullWarnings, 1);

    backEnd().Finish(true);
    const auto events = GameEvents();
    ASSERT_EQ(events.size(), RecordingBackEnd::MAX_POOLED_EVENTS);
    EXPECT_EQ(events.front(), "E3") << "the oldest go first";
    EXPECT_EQ(events.back(), EventName(sent - 1));
}

TEST_F(AnalyticsBackEndTest, ManagerStartsWhenTheGdprModuleCompletes) {
    EXPECT_EQ(LNAnalyticsManager::Instance().State(), Core::ModuleState::Created);
    Start();
    const auto gdpr = Consent::LNGDPRManager::Instance().State();
    // Either outcome will do, because the manager waits for the GDPR module to complete, not for
    // it to succeed.
    EXPECT_TRUE(gdpr == Core::ModuleState::Succeeded || gdpr == Core::ModuleState::Failed);
    EXPECT_EQ(LNAnalyticsManager::Instance().State(), Core::ModuleState::Started);
    EXPECT_EQ(backEnd().State(), Core::ModuleState::Started);
}

// Uses a bare engine instead of the KitTest fixture, so no manager exists, and the static calls
// must not create one as a side effect.
TEST(LNAnalyticsWithoutManager, CallsDoNothingAndMakeNoManager) {
    engine::testing::LogCatcher log;
    engine::Engine world;
    LNAnalytics::NewDesignEvent("x", 0.0f);
    LNAnalytics::NewProgressionEvent(ProgressionStatus::Start, "1", "main", -1);
    EXPECT_EQ(world.FindObjectOfType<LNAnalyticsManager>(true), nullptr);
}

}  // namespace
}  // namespace Lumeno::Testing
