/*
 * Runs small module trees frame by frame and checks when, how often and with what result a manager
 * and the root complete. Each test builds a scene, subscribes to the completion signals before the
 * first frame, steps the world and compares the recorded frames and results. The cases cover
 * children that succeed, fail, are switched off or never report, and the watchdogs that end such
 * waiting. Later tests cover reports that arrive after a watchdog has fired, chains of managers,
 * and the analytics events sent along the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "kit/core/LNMain.h"
#include "kit/services/LNRemoteConfig.h"
#include "kit/services/LNRemoteConfigManager.h"
#include "platform/engine/Time.h"
#include "tests/kit/core/TestModules.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::LNMain;
using Core::ModuleState;
using RemoteConfig::LNRemoteConfig;
using RemoteConfig::LNRemoteConfigManager;

// Frames of 0.2 s: the watchdog polls once per frame.
constexpr float kPollFrame = 0.2f;

// One report of a module. The defaulted comparison lets a whole vector be checked at once, so a
// surplus report fails a test as surely as a wrong one.
struct Completion {
    std::uint64_t frame;
    bool success;
    bool operator==(const Completion&) const = default;
};

// The handler keeps a reference to `into`, so the vector must outlive every report that can still
// arrive. Subscribe before the first step, as a module can complete in the frame it starts.
template <class Module>
std::vector<Completion>& RecordCompletions(Module& module, std::vector<Completion>& into) {
    module.Callbacks().OnInitialized.Subscribe([&into](bool success) {
        into.push_back({engine::Time::frameCount(), success});
    });
    return into;
}

struct ChildSetup {
    Outcome outcome = Outcome::Succeed;
    // Not part of Fields(): the test applies it through the remote configuration override instead.
    bool switchedOn = true;
    // Turns off the child's own watchdog, which leaves the manager's as the one that ends the
    // wait.
    bool withoutTimer = false;

    engine::Json Fields() const {
        return {{"outcome", OutcomeName(outcome)}, {"withoutTimer", withoutTimer}};
    }
};

struct LifeCycleCase {
    const char* name;
    ChildSetup first;
    ChildSetup second;
    bool managerSucceeds;
    int pollsBeforeCompletion;  // 0: the manager completes in the frame it starts
    float childrenLeft = 0.0f;  // not yet reported when the manager completed
};

// GoogleTest finds this by its name and signature and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const LifeCycleCase& c, std::ostream* os) {
    *os << c.name;
}

class ModuleLifeCycle : public KitTest, public ::testing::WithParamInterface<LifeCycleCase> {};

TEST_P(ModuleLifeCycle, ManagerCompletesOnceWithTheResultOfItsChildren) {
    const LifeCycleCase& c = GetParam();
    using Manager = TestManager<0>;
    using First = TestProvider<1>;
    using Second = TestProvider<2>;
    ModuleScene()
        .Add<Manager>()
        .Add<First>(c.first.Fields())
        .Add<Second>(c.second.Fields())
        .Instantiate(*world);
    // Goes between building the scene and the first frame, because a module reads its switch when
    // it starts.
    if (!c.first.switchedOn) LNRemoteConfig::OverrideDefaultValue(First::SwitchKey(), 0);
    if (!c.second.switchedOn) LNRemoteConfig::OverrideDefaultValue(Second::SwitchKey(), 0);
    std::vector<Completion> manager, root;
    RecordCompletions(Manager::Instance(), manager);
    RecordCompletions(LNMain::Instance(), root);

    // Runs past the latest expected completion, frame 27, so that a second report would also be
    // recorded.
    Steps(30, kPollFrame);

    // The first step is frame 1 and each poll takes one more: 0 polls give frame 1, 15 give frame
    // 16 and 26 give frame 27.
    const std::uint64_t frame = 1 + static_cast<std::uint64_t>(c.pollsBeforeCompletion);
    EXPECT_EQ(manager, (std::vector<Completion>{{frame, c.managerSucceeds}}));
    EXPECT_EQ(root, (std::vector<Completion>{{frame, c.managerSucceeds}}));
    EXPECT_EQ(Manager::Instance().ChildrenToInitialize(), c.childrenLeft);
    // Assumes that a first child which is switched on also succeeds, as it does in each case
    // below. A case where it fails needs another expectation here.
    EXPECT_EQ(First::Instance().State(), c.first.switchedOn ? ModuleState::Succeeded : ModuleState::Cleared);
}

// A child is written as outcome, switchedOn, withoutTimer, and left-out members keep their
// defaults. In the last case the second child waits with its timer off, so the manager gives up at
// poll 26 with 1 child still open. The names become test names, so they must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModuleLifeCycle,
    ::testing::Values(
        LifeCycleCase{"RequiredChildrenSucceed", {}, {}, true, 0},
        LifeCycleCase{"FirstFailsSecondSucceeds", {}, {Outcome::Fail}, false, 0},
        LifeCycleCase{"SwitchedOffChildIsLeftOut", {Outcome::Succeed, false}, {}, true, 0},
        LifeCycleCase{"SwitchedOffFailingChildSpoilsNothing", {Outcome::Fail, false}, {}, true, 0},
        LifeCycleCase{
            "AllChildrenSwitchedOff", {Outcome::Succeed, false}, {Outcome::Succeed, false}, true, 0},
        LifeCycleCase{"ChildTimesOutAfterFifteenPolls", {}, {Outcome::Wait}, false, 15},
        LifeCycleCase{
            "ManagerTimesOutAfterTwentySixPolls", {}, {Outcome::Wait, true, true}, false, 26, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

class ModuleLifeCycleTest : public KitTest {};

TEST_F(ModuleLifeCycleTest, LateCompletionAfterWatchdogFailureDoesNotCountTwice) {
    using Manager = TestManager<0>;
    // Created before the scene, so it is there for the events of the first frame.
    AnalyticsRecorder analytics;
    ModuleScene()
        .Add<Manager>()
        .Add<TestProvider<1>>()
        .Add<TestProvider<2>>({{"outcome", "Wait"}})
        .Instantiate(*world);
    std::vector<Completion> manager;
    RecordCompletions(Manager::Instance(), manager);
    // Frame 1 starts the modules and 15 polls follow, so the waiting child's watchdog fails it in
    // frame 16.
    Steps(16, kPollFrame);
    ASSERT_EQ(manager, (std::vector<Completion>{{16, false}}));

    // The child already reported a failure through its watchdog; this is its second report.
    TestProvider<2>::Instance().Finish(true);
    Steps(20, kPollFrame);

    EXPECT_TRUE(TestProvider<2>::Instance().IsInitialized());
    EXPECT_EQ(manager.size(), 1u);
    // The late report must not be counted down again, which would take the number below zero.
    EXPECT_EQ(Manager::Instance().ChildrenToInitialize(), 0.0f);
    EXPECT_FALSE(Manager::Instance().IsInitialized());
    const auto ids = analytics.Ids();
    // Two events for the provider: the watchdog's failure and the late success. The ids end in a
    // varying part, so only the prefix is compared.
    EXPECT_EQ(std::ranges::count_if(ids,
                                    [](const std::string& id) {
                                        return id.starts_with("InitialisationComplete:TestProvider2:");
                                    }),
              2);
    EXPECT_EQ(std::ranges::count_if(ids,
                                    [](const std::string& id) {
                                        return id.starts_with("InitialisationComplete:TestManager0:");
                                    }),
              1);
}

// First defaults to the manager that TestProvider<1> already uses, so the aliases name the module
// types registered in TestModules.h. Slow has no timer, which leaves First's own watchdog to fail
// it in frame 27.
TEST_F(ModuleLifeCycleTest, ManagerFailedByItsWatchdogCompletesAgainWhenItsLastChildReports) {
    using First = TestManager<0>;
    using Behind = TestManager<1, First>;
    using Slow = TestProvider<1, First>;
    ModuleScene()
        .Add<First>()
        .Add<Behind>()
        .Add<Slow>({{"outcome", "Wait"}, {"withoutTimer", true}})
        .Instantiate(*world);
    std::vector<Completion> first, behind;
    RecordCompletions(First::Instance(), first);
    RecordCompletions(Behind::Instance(), behind);
    Steps(27, kPollFrame);
    ASSERT_EQ(first, (std::vector<Completion>{{27, false}}));
    ASSERT_EQ(behind, (std::vector<Completion>{{27, true}}));  // childless: it starts and completes at once

    // Called between two steps, so the frame count is still 27 when the manager reports again.
    Slow::Instance().Finish(true);

    EXPECT_EQ(first, (std::vector<Completion>{{27, false}, {27, true}}));
    EXPECT_EQ(behind.size(), 1u);
    // Behind starts on every completion of First, whatever its result. The second one therefore
    // calls Initialize() again, which is refused with this warning.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TestManager1: Already initialized"));
    // The root counted the manager's first report; the second does not complete the root again.
    EXPECT_FALSE(LNMain::Instance().IsInitialized());
    EXPECT_EQ(LNMain::Instance().ChildrenToInitialize(), 0.0f);
}

TEST_F(ModuleLifeCycleTest, SwitchedOffManagerClearsItsHubSoTheChainBehindItNeverStarts) {
    using Off = TestManager<0>;
    using Behind = TestManager<1, Off>;
    ModuleScene().Add<Off>().Add<Behind>().Instantiate(*world);
    LNRemoteConfig::OverrideDefaultValue(Off::SwitchKey(), 0);
    // The root and two managers.
    ASSERT_EQ(LNMain::Instance().TotalModules, 3.0f);

    // Well beyond the 26 polls after which a manager's watchdog fires, so Behind is not merely
    // late.
    Steps(40, kPollFrame);

    EXPECT_EQ(Off::Instance().State(), ModuleState::Cleared);
    EXPECT_FALSE(Off::Instance().Callbacks().OnInitialized.HasSubscribers());
    EXPECT_EQ(Behind::Instance().State(), ModuleState::Created);
    // The switched-off manager no longer counts, but Behind still does. Its start hung on a
    // completion that never comes.
    EXPECT_EQ(LNMain::Instance().ChildrenToInitialize(), 1.0f);
    EXPECT_FALSE(LNMain::Instance().IsInitialized());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "TestManager0: Switched off by remote configuration"));
}

// With no children the manager completes inside its own start, so the completion event goes out
// before the start event is sent.
TEST_F(ModuleLifeCycleTest, ChildlessManagerSendsItsCompletionBeforeItsStart) {
    using Manager = TestManager<0>;
    AnalyticsRecorder analytics;
    ModuleScene().Add<Manager>().Instantiate(*world);
    Steps(1);

    std::vector<Analytics::DesignEventDictioArgs> own;
    // The root sends events of its own, so only those of the manager are kept.
    std::ranges::copy_if(analytics.events, std::back_inserter(own),
                         [](const auto& e) { return e.eventId.find(":TestManager0") != std::string::npos; });
    ASSERT_EQ(own.size(), 2u);
    EXPECT_TRUE(own[0].eventId.starts_with("InitialisationComplete:TestManager0:"));
    // The id ends in a suffix of 10 characters; its content is not compared.
    EXPECT_EQ(own[0].eventId.size(), std::string("InitialisationComplete:TestManager0:").size() + 10);
    // Start and completion fall in the same frame, hence an initTime of 0.
    EXPECT_EQ(
        own[0].customFields,
        (Analytics::CustomFields{{"version", std::string("2.4.1")}, {"success", true}, {"initTime", 0.0f}}));
    EXPECT_EQ(own[0].value, 0.0f);
    EXPECT_EQ(own[1].eventId, "InitialisationStart:TestManager0");
    EXPECT_EQ(own[1].customFields, (Analytics::CustomFields{{"version", std::string("2.4.1")}}));
    EXPECT_TRUE(Manager::Instance().IsInitialized());
    // The events go to analytics, but their names must not show up in the log.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find("InitialisationStart"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("InitialisationComplete"), std::string::npos) << line.text;
    }
}

TEST_F(ModuleLifeCycleTest, InitializeOnSucceededModuleIsRefused) {
    using Manager = TestManager<0>;
    ModuleScene().Add<Manager>().Instantiate(*world);
    std::vector<Completion> manager;
    RecordCompletions(Manager::Instance(), manager);
    Steps(1);
    Manager::Instance().Initialize();
    EXPECT_EQ(manager.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TestManager0: Already initialized"));
}

}  // namespace
}  // namespace Lumeno::Testing
