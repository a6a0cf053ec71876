/*
 * Boots the kit's root object and checks what its start leaves behind: module states, analytics
 * events, saved connection dates, the ads flag and the pop-ups. LNMainTest works on module scenes,
 * mostly the full boot scene, and reads results through LumenoSDK and Prefs; LNMainPopupsTest
 * builds a small scene around chosen references. Saved values, the device culture and
 * configuration overrides take effect only if they are in place before the first frame is stepped.
 * NewRun between two boots separates what was saved from what was merely held in memory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "kit/core/DateFormat.h"
#include "kit/core/LNMain.h"
#include "kit/core/LumenoSDK.h"
#include "kit/services/LNDebugConsoleBuilder.h"
#include "kit/services/LNNoInternetPopup.h"
#include "kit/services/LNRemoteConfig.h"
#include "kit/services/LNRemoteConfigManager.h"
#include "kit/services/LNUpdatePopup.h"
#include "platform/storage/Prefs.h"
#include "tests/kit/support/KitLoopback.h"
#include "tests/kit/support/KitTestSupport.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace Lumeno::Testing {
namespace {

using Core::DateFormat;
using Core::LNMain;
using Core::LumenoSDK;
using engine::Prefs;
using namespace std::chrono_literals;

// The boot scene's kit objects, as the game's boot scene holds them.
class LNMainTest : public KitTest {
protected:
    // The step is needed because the root starts in the first frame, not when its objects are
    // created. The test of the switched-off root relies on that same gap.
    void Boot() {
        world->LoadScene("KitBoot");
        Steps(1);
    }
    // Gives the date in the form the kit saves it. A negative duration gives a date in the future.
    static std::string DaysAgo(std::chrono::seconds ago) {
        return DateFormat::Invariant(DateFormat::Now() - ago);
    }
};

TEST_F(LNMainTest, BootSceneRunsTheChainWithinTheFirstFrame) {
    // Has to exist before Boot, since the events are sent during the frame that Boot steps.
    AnalyticsRecorder analytics;
    Boot();

    ASSERT_TRUE(LumenoSDK::IsInitialized());
    EXPECT_TRUE(RemoteConfig::LNRemoteConfigManager::Instance().IsInitialized());
    // Remote configuration is the one module counted here; the root does not count itself.
    EXPECT_EQ(LNMain::Instance().TotalModules, 1.0f);
    const auto ids = analytics.Ids();
    ASSERT_EQ(ids.size(), 4u);
    // Remote configuration completes inside the root's start, and completes the root before either start
    // event.
    EXPECT_TRUE(ids[0].starts_with("InitialisationComplete:Lumeno:"));
    // The completion events carry a further part after the last colon, so only their beginnings
    // are compared. The start events below have no such part and are compared whole.
    EXPECT_TRUE(ids[1].starts_with("InitialisationComplete:RemoteConfig:"));
    EXPECT_EQ(ids[2], "InitialisationStart:RemoteConfig");
    EXPECT_EQ(ids[3], "InitialisationStart:Lumeno");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "<color=#000000>[Lumeno] Lumeno: Module version 2.4.1</color>"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "<color=#3366CC>[Lumeno] RemoteConfig: Initialized in 0 s</color>"));
}

TEST_F(LNMainTest, KitObjectsSurviveSceneLoads) {
    Boot();
    // Any scene without kit objects will do; the engine tests' empty one is it.
    UseContent(std::filesystem::path(DREADHOUSE_FIXTURES_DIR) / "engine");
    world->LoadScene("Empty");
    Steps(1);
    // Both objects came with the boot scene and the scene loaded since holds no kit objects, so
    // finding them shows that they outlived the change.
    EXPECT_NE(world->FindObject("Lumeno"), nullptr);
    EXPECT_NE(world->FindObject("LNRemoteConfigManager"), nullptr);
}

TEST_F(LNMainTest, FirstRunWritesBothDates) {
    Boot();
    EXPECT_TRUE(LumenoSDK::IsFirstConnection());
    EXPECT_EQ(LumenoSDK::DaysSinceFirstCo(), 0);
    EXPECT_EQ(LumenoSDK::DaysSinceLastCo(), 0);
    const std::string first = Prefs::GetString(LNMain::PREF_DATE_FIRST_CO);
    EXPECT_TRUE(DateFormat::ParseInvariant(first).has_value()) << first;
    // The two dates are compared as text, down to the second. Separate readings of the clock for
    // each could fall on either side of a second and differ.
    EXPECT_EQ(Prefs::GetString(LNMain::PREF_DATE_LAST_CO), first);
}

TEST_F(LNMainTest, LaterRunCountsWholeDaysSinceBothConnections) {
    Boot();
    // 2.9 * 24h is a duration in floating point, which does not convert to whole seconds by
    // itself, hence the cast. The age of 2.9 days counts as 2 and the 1.5 days below as 1, because
    // only whole days count.
    const std::string firstWritten = DaysAgo(std::chrono::duration_cast<std::chrono::seconds>(2.9 * 24h));
    Prefs::SetString(LNMain::PREF_DATE_FIRST_CO, firstWritten);
    Prefs::SetString(LNMain::PREF_DATE_LAST_CO,
                     DaysAgo(std::chrono::duration_cast<std::chrono::seconds>(1.5 * 24h)));

    // Follows the writes to Prefs, so that the next boot meets the altered dates as those of an
    // earlier run.
    NewRun();
    Boot();

    EXPECT_FALSE(LumenoSDK::IsFirstConnection());
    EXPECT_EQ(LumenoSDK::DaysSinceFirstCo(), 2);
    EXPECT_EQ(LumenoSDK::DaysSinceLastCo(), 1);
    // The date of the first connection stays as it was written, while the last one moves up to the
    // present.
    EXPECT_EQ(Prefs::GetString(LNMain::PREF_DATE_FIRST_CO), firstWritten);
    const auto last = DateFormat::ParseInvariant(Prefs::GetString(LNMain::PREF_DATE_LAST_CO));
    ASSERT_TRUE(last.has_value());
    // The minute of leeway covers the time that passes between the boot and this check.
    EXPECT_LE(DateFormat::Now() - *last, 60s);
}

TEST_F(LNMainTest, ClockSetBackGivesNegativeDays) {
    // DaysAgo subtracts what it is given, so the minus sign puts this date 2.5 days ahead and the
    // next one half a day ahead.
    Prefs::SetString(LNMain::PREF_DATE_FIRST_CO,
                     DaysAgo(-std::chrono::duration_cast<std::chrono::seconds>(2.5 * 24h)));
    Prefs::SetString(LNMain::PREF_DATE_LAST_CO,
                     DaysAgo(-std::chrono::duration_cast<std::chrono::seconds>(0.5 * 24h)));
    Boot();
    // Part days are cut toward zero, not rounded down: -2.5 gives -2 instead of -3, and -0.5 gives
    // 0.
    EXPECT_EQ(LumenoSDK::DaysSinceFirstCo(), -2);
    EXPECT_EQ(LumenoSDK::DaysSinceLastCo(), 0);
}

TEST_F(LNMainTest, UnreadableSavedDatesCountAsNow) {
    Prefs::SetString(LNMain::PREF_DATE_FIRST_CO, "the day we met");
    Boot();
    // A saved date that makes no sense still shows that there was an earlier run, so this is no
    // first connection.
    EXPECT_FALSE(LumenoSDK::IsFirstConnection());
    EXPECT_EQ(LumenoSDK::DaysSinceFirstCo(), 0);
    EXPECT_EQ(LumenoSDK::DaysSinceLastCo(), 0);
    // The warning belongs to the second attempt in the device culture, the error to giving up and
    // taking the present time. Both quote the text.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the day we met"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the day we met"));
}

TEST_F(LNMainTest, DateSavedInTheDeviceCultureByAnOlderRunIsRead) {
    engine::Culture::SetDevice({"de-DE", ',', '.'});
    const auto saved = DateFormat::Now() - std::chrono::duration_cast<std::chrono::seconds>(3.2 * 24h);
    Prefs::SetString(LNMain::PREF_DATE_FIRST_CO, DateFormat::ForCulture(saved, engine::Culture::Device()));
    Prefs::SetString(LNMain::PREF_DATE_LAST_CO, DateFormat::Invariant(saved));
    Boot();
    EXPECT_EQ(LumenoSDK::DaysSinceFirstCo(), 3);
    EXPECT_EQ(LumenoSDK::DaysSinceLastCo(), 3);
}

TEST_F(LNMainTest, RemovedAdsStayRemovedInLaterRuns) {
    Boot();
    // Stops the test if ads are already off, since the checks after RemoveAds would then prove
    // nothing.
    ASSERT_FALSE(LumenoSDK::IsNoAds());
    LumenoSDK::RemoveAds();
    EXPECT_TRUE(LumenoSDK::IsNoAds());

    // From here on the answer has to come from what RemoveAds saved.
    NewRun();
    Boot();
    EXPECT_TRUE(LumenoSDK::IsNoAds());
}

TEST_F(LNMainTest, SwitchedOffRootStartsNothing) {
    ModuleScene().Instantiate(*world);
    // Placed ahead of the step, because the root looks at this value when it starts in the first
    // frame.
    RemoteConfig::LNRemoteConfig::OverrideDefaultValue(LNMain::RC_LUMENO_ENABLED, false);
    Steps(1);
    EXPECT_EQ(LNMain::Instance().State(), Core::ModuleState::Cleared);
    // The root never gets as far as starting its modules, so remote configuration stays as it was
    // created. For the same reason no module is counted and no date is written.
    EXPECT_EQ(RemoteConfig::LNRemoteConfigManager::Instance().State(), Core::ModuleState::Created);
    EXPECT_EQ(LNMain::Instance().TotalModules, 0.0f);
    EXPECT_FALSE(Prefs::HasKey(LNMain::PREF_DATE_FIRST_CO));
}

// The root with the pop-up references `fields` and remote configuration; `scene` may add objects
// (ids from 3) that the references name.
class LNMainPopupsTest : public KitTest {
protected:
    // Name under which Placed() finds the pop-up that WithPlacedNoInternetPopup() puts into the
    // scene.
    static constexpr const char* kPlacedNoInternet = "PlacedNoInternet";

    void Create(engine::Json fields, engine::testing::SceneBuilder scene = {}) {
        // With attaches its component to the object named just before it, so the order of the
        // calls matters. Objects already in `scene` come ahead of the root.
        scene.Object(1, "Lumeno")
            .With("LNMain", std::move(fields))
            .Object(2, "LNRemoteConfigManager")
            .With("LNRemoteConfigManager")
            .Instantiate(*world);
    }
    static engine::testing::SceneBuilder WithPlacedNoInternetPopup() {
        engine::testing::SceneBuilder scene;
        // The check goes to a port of this machine where nothing is expected to listen, so it
        // fails without any outside network.
        scene.Object(3, kPlacedNoInternet)
            .With("LNNoInternetPopup", {{"checkAddress", "http://127.0.0.1:1/check"}});
        return scene;
    }
    template <class T>
    std::size_t Live() const {
        return world->FindObjectsOfType<T>(true).size();
    }
    // Lists direct children only, in their order. Copies of templates are placed there, so an
    // empty list means that no copy was made.
    static std::vector<std::string> RootChildren() {
        std::vector<std::string> names;
        for (const engine::Transform* child : LNMain::Instance().transform().children())
            names.push_back(child->gameObject().name());
        return names;
    }
    // Does not check for null, so it may be called only after Create was given the scene with the
    // placed pop-up.
    static Core::LNNoInternetPopup& Placed() {
        return *engine::Engine::Current()
                    .FindObject(kPlacedNoInternet)
                    ->GetComponent<Core::LNNoInternetPopup>();
    }
};

TEST_F(LNMainPopupsTest, TemplatesAreCopiedUnderTheRootInOrderAndTheCopyAnswersForTheConnection) {
    Create({{"DebugConsoleBuilder", "Templates/DebugConsole"},
            {"NoInternetPopup", "Templates/NoInternetPopup"},
            {"UpdateVersionPopup", "Templates/UpdatePopup"}});

    // Checked without stepping a frame: the copies are made while the scene is being instantiated,
    // not in the root's start.
    EXPECT_EQ(RootChildren(), (std::vector<std::string>{"DebugConsole", "NoInternetPopup", "UpdatePopup"}));
    EXPECT_EQ(Live<Debug::LNDebugConsoleBuilder>(), 1u);
    EXPECT_EQ(Live<Core::LNNoInternetPopup>(), 1u);
    EXPECT_EQ(Live<Core::LNUpdatePopup>(), 1u);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "debug console"));
    // The copy's check, sent once remote configuration is ready, finds nobody at the address.
    EXPECT_TRUE(LumenoSDK::IsConnectedToInternet());
    // The answer begins as connected and drops only when the failed check comes back. How many
    // frames that takes is not fixed, hence the wait on a condition.
    EXPECT_TRUE(StepUntil(*world, [] { return !LumenoSDK::IsConnectedToInternet(); }));
}

TEST_F(LNMainPopupsTest, EmptyReferencesLeaveThePopupsOutAndOnlyTheConsoleIsMissed) {
    Create(engine::Json::object());
    // A few frames give a late copy the chance to appear before its absence is checked.
    Steps(3);
    EXPECT_TRUE(RootChildren().empty());
    EXPECT_EQ(Live<Debug::LNDebugConsoleBuilder>(), 0u);
    EXPECT_EQ(Live<Core::LNNoInternetPopup>(), 0u);
    EXPECT_EQ(Live<Core::LNUpdatePopup>(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No debug console is set"));
    EXPECT_TRUE(LumenoSDK::IsConnectedToInternet()) << "with no pop-up the kit counts as connected";
}

TEST_F(LNMainPopupsTest, APopupTheSceneHoldsIsUsedWhereItIsWithoutACopy) {
    // The number is the id of an object in the scene; a template is named by its path as a text
    // instead.
    Create({{"NoInternetPopup", 3}}, WithPlacedNoInternetPopup());
    EXPECT_EQ(Live<Core::LNNoInternetPopup>(), 1u);
    EXPECT_TRUE(RootChildren().empty());
    // Waits on the placed pop-up's own flag, so the next line shows that the kit's answer follows
    // that very object.
    ASSERT_TRUE(StepUntil(*world, [] { return !Placed().HasInternetConnection; }));
    EXPECT_FALSE(LumenoSDK::IsConnectedToInternet());
}

// A live pop-up that the root does not name still gets the root's own copy, which then answers.
TEST_F(LNMainPopupsTest, ALivePopupThatIsNotTheReferencedOneGetsACopyBeside) {
    Create({{"NoInternetPopup", "Templates/NoInternetPopup"}}, WithPlacedNoInternetPopup());
    EXPECT_EQ(Live<Core::LNNoInternetPopup>(), 2u);
    EXPECT_EQ(RootChildren(), std::vector<std::string>{"NoInternetPopup"});
    // Only the placed pop-up is set to offline, and no frame runs in which the copy's own check
    // could fail. The answer stays connected, so it has to come from the copy.
    Placed().HasInternetConnection = false;
    EXPECT_TRUE(LumenoSDK::IsConnectedToInternet());
}

TEST_F(LNMainPopupsTest, AReferenceThatIsNeitherATemplateNorAnObjectNamesTheField) {
    try {
        // A boolean is neither a path nor an id, so reading the scene has to throw before Create
        // returns.
        Create({{"UpdateVersionPopup", true}});
        FAIL() << "the scene was read";
    } catch (const engine::ContentError& error) {
        // The exception is caught by hand because its message matters: it must name the field and
        // the kinds of value that it accepts.
        EXPECT_NE(std::string(error.what()).find("UpdateVersionPopup"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("expected a template path or an object id"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace Lumeno::Testing
