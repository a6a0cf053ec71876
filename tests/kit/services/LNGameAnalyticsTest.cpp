/*
 * Follows LNGameAnalytics from its settings to the calls the GameAnalytics kit records. Boot
 * builds the scene and Start runs the one frame in which the back-end either initialises or fails.
 * Events sent before that frame are held and delivered in order, later ones reach the kit within
 * the sending call, and refused consent or a failed start drops them. The parameterised suites
 * cover how each kind of event is translated and which missing keys stop the start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "kit/services/LNAnalytics.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNGameAnalytics.h"
#include "platform/clientkits/GameAnalyticsKit.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using namespace Analytics;
using clientkits::GameAnalyticsKit;

class LNGameAnalyticsTest : public KitTest {
protected:
    // The back-end needs the GameAnalyticsClient object in the scene; passing false leaves it out
    // to provoke the failure.
    void Boot(bool withClient = true) {
        ModuleScene scene;
        scene.Add("LNAnalyticsManager").Add("LNGameAnalytics");
        if (withClient) scene.Add("GameAnalyticsClient");
        scene.Instantiate(*world);
    }
    // One frame is enough for the back-end to reach Succeeded or Failed, so no waiting loop is
    // needed here.
    void Start() { Steps(1); }
    static GameAnalyticsKit& kit() { return GameAnalyticsKit::Get(); }
    static LNGameAnalytics& backEnd() { return LNGameAnalytics::Instance(); }
    // What reached the kit of the events the test sent: the kit's own module events left out.
    static std::vector<engine::Json> Sent() {
        std::vector<engine::Json> sent;
        for (const auto& call : kit().Record().Calls()) {
            // The record also holds calls such as initialize and subscribeAdNetworkImpressions, so
            // only the three event calls are let through.
            if (call.name != "progressionEvent" && call.name != "designEvent" && call.name != "adEvent")
                continue;
            // Progression and ad events carry no eventId. The empty default lets them pass the
            // prefix test below, which then only removes design events.
            const std::string id = call.args.value("eventId", "");
            if (id.starts_with("Initialisation") || id.starts_with("GdprConsent")) continue;
            sent.push_back(call.args);
        }
        return sent;
    }
};

// Design-event fields, in their order, as the kit's record keeps them.
engine::Json Fields(std::initializer_list<std::pair<const char*, const char*>> fields) {
    // Keys and values are both texts, since the kit receives numbers and bools already converted.
    // The array of pairs makes the order part of the comparison.
    engine::Json listed = engine::Json::array();
    for (const auto& [key, value] : fields) listed.push_back(engine::Json::array({key, value}));
    return listed;
}

struct MappingCase {
    const char* name;
    // Deferred as a function because the analytics call needs the engine of the running test,
    // which does not exist while the cases are being listed.
    std::function<void()> send;
    engine::Json expected;
};

class LNGameAnalyticsMapping : public LNGameAnalyticsTest,
                               public ::testing::WithParamInterface<MappingCase> {};

TEST_P(LNGameAnalyticsMapping, EventReachesTheKitInItsGameAnalyticsForm) {
    Boot();
    Start();
    // The back-end is up before the event is sent, so a wrong record points at the translation and
    // not at the holding of early events.
    ASSERT_TRUE(backEnd().IsInitialized());
    GetParam().send();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent().front(), GetParam().expected);
}

// A score of -1 means no score and leaves the key out, while 0 is a real score and is sent. Spaces
// become underscores and empty texts become "undefined". An ad event keeps its own form for Show
// with Interstitial, but an Impression or an MREC turns into a design event: Show, MREC and
// "lobby" give the id "AdShow:MREC:lobby", with the SDK name moved to the field adSdkName. That
// field is cleaned as well, so an empty SDK name arrives as "undefined".
INSTANTIATE_TEST_SUITE_P(
    Events, LNGameAnalyticsMapping,
    ::testing::Values(
        MappingCase{"StartWithoutScore",
                    [] { LNAnalytics::NewProgressionEvent(ProgressionStatus::Start, "4", "main", -1); },
                    {{"status", "Start"}, {"progression01", "4"}, {"progression02", "main"}}},
        MappingCase{"StartWithScoreZero",
                    [] { LNAnalytics::NewProgressionEvent(ProgressionStatus::Start, "4", "main", 0); },
                    {{"status", "Start"}, {"progression01", "4"}, {"progression02", "main"}, {"score", 0}}},
        MappingCase{"FailWithEmptyTextsCleaned",
                    [] { LNAnalytics::NewProgressionEvent(ProgressionStatus::Fail, "", "sub level", -1); },
                    {{"status", "Fail"}, {"progression01", "undefined"}, {"progression02", "sub_level"}}},
        MappingCase{"DesignWithValue",
                    [] { LNAnalytics::NewDesignEvent("No Internet", 2.5f); },
                    {{"eventId", "No_Internet"}, {"value", 2.5}}},
        MappingCase{
            "DesignWithFieldsAsCleanTexts",
            [] {
                // With fields present the 1.0f value does not appear in the record. Keys are
                // cleaned like values: "shown times" becomes "shown_times", 3 becomes "3", and the
                // empty note becomes "undefined".
                LNAnalytics::NewDesignEvent("Popup", {{"shown times", 3}, {"ok", true}, {"note", ""}}, 1.0f);
            },
            {{"eventId", "Popup"},
             {"fields", Fields({{"shown_times", "3"}, {"ok", "True"}, {"note", "undefined"}})}}},
        MappingCase{
            "AdEventWithAName",
            [] { LNAnalytics::NewAdEvent(AdAction::Show, AdType::Interstitial, "max", "level end"); },
            {{"action", "Show"}, {"type", "Interstitial"}, {"sdkName", "max"}, {"placement", "level_end"}}},
        MappingCase{
            "AdEventWithEmptyPlacement",
            [] { LNAnalytics::NewAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, "max", ""); },
            {{"action", "RewardReceived"},
             {"type", "RewardedVideo"},
             {"sdkName", "max"},
             {"placement", "undefined"}}},
        MappingCase{
            "ImpressionBecomesADesignEvent",
            [] { LNAnalytics::NewAdEvent(AdAction::Impression, AdType::Interstitial, "max", "default"); },
            {{"eventId", "AdImpression:Interstitial:default"}, {"fields", Fields({{"adSdkName", "max"}})}}},
        MappingCase{"MrecBecomesADesignEvent",
                    [] { LNAnalytics::NewAdEvent(AdAction::Show, AdType::MREC, "max", "lobby"); },
                    {{"eventId", "AdShow:MREC:lobby"}, {"fields", Fields({{"adSdkName", "max"}})}}},
        MappingCase{"AppOpenWithoutSdkNameBecomesADesignEvent",
                    [] { LNAnalytics::NewAdEvent(AdAction::Show, AdType::AppOpen, "", "start"); },
                    {{"eventId", "AdShow:AppOpen:start"}, {"fields", Fields({{"adSdkName", "undefined"}})}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LNGameAnalyticsTest, StartConfiguresAndroidFromTheSettingsAndListensToImpressions) {
    Boot();
    Start();
    EXPECT_EQ(backEnd().State(), Core::ModuleState::Succeeded);
    ASSERT_EQ(kit().settings.platforms.size(), 1u);
    const auto& android = kit().settings.platforms.front();
    EXPECT_EQ(android.platform, "Android");
    EXPECT_EQ(android.gameKey, "ga-game-key-placeholder");
    EXPECT_EQ(android.secretKey, "ga-secret-key-placeholder");
    // The build is the application's own version, not the version entry of the settings.
    EXPECT_EQ(android.build, engine::Application::Info().version);
    EXPECT_FALSE(kit().settings.infoLogBuild);
    EXPECT_TRUE(kit().settings.submitFpsCritical);
    EXPECT_TRUE(kit().IsInitialized());
    // Exactly one subscription: a second one would have each impression reported twice.
    EXPECT_EQ(kit().Record().ArgsOf("subscribeAdNetworkImpressions").size(), 1u);

    // The file is read while the kit is still running, so the record has to be on disk by now.
    std::ifstream file(kit().Record().File());
    const std::string written((std::istreambuf_iterator<char>(file)), {});
    // Shows that the file exists and has content. Without this check the search for the secret
    // below would also pass on a missing or empty file.
    EXPECT_NE(written.find("\"call\":\"initialize\""), std::string::npos);
    EXPECT_EQ(written.find("ga-secret-key-placeholder"), std::string::npos)
        << "the secret stays out of the file";
}

TEST_F(LNGameAnalyticsTest, EventsBeforeTheStartArriveInOrderOnceInitialised) {
    Boot();
    LNAnalytics::NewProgressionEvent(ProgressionStatus::Start, "1", "main", -1);
    LNAnalytics::NewDesignEvent("Early", 1.0f);
    // Held, not lost: the same two events have to turn up after Start.
    EXPECT_TRUE(Sent().empty());
    Start();
    // Sent after initialisation, so it must come behind the two held events.
    LNAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "1", "main", -1);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["status"], "Start");
    EXPECT_EQ(sent[1]["eventId"], "Early");
    EXPECT_EQ(sent[2]["status"], "Complete");
}

TEST_F(LNGameAnalyticsTest, RefusedAnalyticsInitialisesWithSubmissionOffAndSendsNothing) {
    Boot();
    // Set before Start, so that the kit is initialised with the refusal already known.
    Consent::LNAuthorizationTracking::GdprStatus().analytics = false;
    LNAnalytics::NewProgressionEvent(ProgressionStatus::Start, "2", "main", -1);
    Start();
    // Refusal is not a failure: the module still initialises and only the submission is switched
    // off.
    EXPECT_TRUE(backEnd().IsInitialized());
    EXPECT_FALSE(kit().EventSubmissionEnabled());
    EXPECT_TRUE(Sent().empty());

    Consent::LNAuthorizationTracking::GdprStatus().analytics = true;
    LNAnalytics::NewDesignEvent("AfterConsent", 0.0f);
    // A count of one also proves that the progression event sent under refusal was discarded and
    // does not arrive once consent is given.
    ASSERT_EQ(Sent().size(), 1u) << "the kit follows a later change of the consent";
    EXPECT_EQ(Sent().front()["eventId"], "AfterConsent");
}

// Each case supplies one key and leaves the other out. The supplied one has a recognisable text,
// which lets the test search the log for it.
struct MissingKeyCase {
    const char* name;
    const char* gameKey;
    const char* secretKey;
};

class LNGameAnalyticsMissingKey : public LNGameAnalyticsTest,
                                  public ::testing::WithParamInterface<MissingKeyCase> {};

TEST_P(LNGameAnalyticsMissingKey, FailsAndStartsNothing) {
    // Has to run before Boot, so that the module is created with these settings in place.
    UseFixturesWith({{"LNGameAnalyticsSettings",
                      {{"version", "1.0.0"},
                       {"gameAnalyticsAndroidGameKey", GetParam().gameKey},
                       {"gameAnalyticsAndroidSecretKey", GetParam().secretKey}}}});
    Boot();
    Start();
    EXPECT_EQ(backEnd().State(), Core::ModuleState::Failed);
    EXPECT_FALSE(kit().IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "game key or secret key is missing"));
    // The failure message may say that a key is missing, but no log line of any level may contain
    // the key that was given.
    for (const auto& line : log.lines) EXPECT_EQ(line.text.find("present-key"), std::string::npos);
    // After a failed start events are thrown away; nothing waits for a later attempt.
    LNAnalytics::NewDesignEvent("Dropped", 0.0f);
    EXPECT_TRUE(Sent().empty());
}

// A key made only of blanks counts as missing, just like an empty one.
INSTANTIATE_TEST_SUITE_P(Keys, LNGameAnalyticsMissingKey,
                         ::testing::Values(MissingKeyCase{"NoGameKey", "  ", "present-key"},
                                           MissingKeyCase{"NoSecretKey", "present-key", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LNGameAnalyticsTest, WithoutItsSceneObjectTheBackEndFails) {
    // The usual settings with both keys are in use, so the missing object is the only reason left
    // for the failure.
    Boot(false);
    Start();
    EXPECT_EQ(backEnd().State(), Core::ModuleState::Failed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No GameAnalytics object"));
    EXPECT_FALSE(kit().IsInitialized());
}

// A consent window answered after the boot scene has gone starts the back-end late; it still finds the
// object.
TEST_F(LNGameAnalyticsTest, ItsSceneObjectOutlivesTheBootScene) {
    Boot();
    // Any scene without kit objects will do; the engine tests' empty one is it.
    UseContent(std::filesystem::path(DREADHOUSE_FIXTURES_DIR) / "engine");
    // The content folder must already have been switched, as the scene is looked up by name. The
    // back-end has not run a frame yet, so the object has to survive the change of scene without
    // its help.
    world->LoadScene("Empty");
    Steps(2);
    EXPECT_NE(world->FindObjectOfType<clientkits::GameAnalyticsClient>(), nullptr);
}

TEST(LNGameAnalyticsText, ValidStringReplacesTheInvalidMarkAndFillsEmptyTexts) {
    EXPECT_EQ(LNGameAnalytics::ValidString(""), "undefined");
    // Each space is replaced on its own, so two in a row give two underscores. The colon is kept,
    // because it separates the parts of an event id.
    EXPECT_EQ(LNGameAnalytics::ValidString("a b  c"), "a_b__c");
    EXPECT_EQ(LNGameAnalytics::ValidString("Level:4"), "Level:4");
}

}  // namespace
}  // namespace Lumeno::Testing
