/*
 * Records the progression events that level starts, wins, losses, reloads, skips and quits produce
 * and compares the whole ordered list, so a missing, extra or misplaced event fails the test.
 * StartWithAnalytics creates the bridge and the kit's manager, subscribes a recorder and then
 * starts the scene. The recorder appends one string per event to a list that lives as long as the
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/Analytics.h"
#include "game/flow/Game.h"
#include "kit/services/AnalyticsCallbacks.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNAnalyticsManager.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

using Lumeno::Analytics::LNAnalytics;
using Lumeno::Analytics::ProgressionEventArgs;

// The game's level events as the kit's analytics hub receives them: "<status> <level> <sub-level> <score>".
class AnalyticsBridgeTest : public testing::LevelFlowFixture {
protected:
    void StartWithAnalytics(const std::string& scene) {
        engine.CreateObject("Analytics").AddComponent<Analytics>();
        engine.CreateObject("LNAnalyticsManager").AddComponent<Lumeno::Analytics::LNAnalyticsManager>();
        // Subscribed before StartIn so that the start event of the first level is caught as well.
        // In the strings status 1 is a start, 2 a completion and 3 a failure: "3 2 main -1" is
        // level 2 failed with score -1.
        LNAnalytics::Callbacks().OnSendProgressionEvent.Subscribe([this](const ProgressionEventArgs& e) {
            events.push_back(std::to_string(static_cast<int>(e.status)) + " " + e.level + " " + e.subLevel +
                             " " + std::to_string(e.score));
        });
        StartIn(scene);
    }
    std::vector<std::string> events;
};

TEST_F(AnalyticsBridgeTest, WonLevelSendsStartThenComplete) {
    StartWithAnalytics("Level 5");
    Find<Game>()->FinishGood();
    Run(0.6f);
    ASSERT_EQ(engine.ActiveSceneName(), "Lobby");
    EXPECT_EQ(events, (std::vector<std::string>{"1 5 main -1", "2 5 main -1", "1 0 main -1"}))
        << "the lobby starts like a level, numbered 0";
}

TEST_F(AnalyticsBridgeTest, FailedLevelSendsFailAndTheReloadStartsItAgain) {
    StartWithAnalytics("Level 2");
    Record(R"({"time": 0.3, "action": "button", "target": "Reload"})");
    Run(0.4f);
    EXPECT_EQ(events, (std::vector<std::string>{"1 2 main -1", "3 2 main -1", "1 2 main -1"}));
}

TEST_F(AnalyticsBridgeTest, LoseFlowSendsFailOnce) {
    StartWithAnalytics("Level 1");
    Find<Game>()->FinishBad();
    Run(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"1 1 main -1", "3 1 main -1"}));
}

TEST_F(AnalyticsBridgeTest, QuitAndSkipAndDebugWinReportTheLevelAsCompleted) {
    StartWithAnalytics("Level 2");
    Find<Game>()->DebugFinishGood();
    engine.NotifyQuit();
    Find<Game>()->SkipLevel();
    // One start, then one completion for each of the three calls; repeats for the same level are
    // not merged.
    EXPECT_EQ(events, (std::vector<std::string>{"1 2 main -1", "2 2 main -1", "2 2 main -1", "2 2 main -1"}));
}

TEST_F(AnalyticsBridgeTest, WithoutSavedProgressNothingIsSent) {
    engine.CreateObject("Analytics").AddComponent<Analytics>();
    engine.CreateObject("LNAnalyticsManager").AddComponent<Lumeno::Analytics::LNAnalyticsManager>();
    LNAnalytics::Callbacks().OnSendProgressionEvent.Subscribe(
        [this](const ProgressionEventArgs& e) { events.push_back(e.level); });
    // No scene is started in this test; the level start is raised directly on the bridge, and the
    // recorder must stay empty.
    Analytics::Instance()->RaiseLevelStart(4);
    EXPECT_TRUE(events.empty());
}

TEST_F(AnalyticsBridgeTest, ASecondBridgeRemovesItself) {
    engine.CreateObject("Analytics").AddComponent<Analytics>();
    Analytics& first = *Analytics::Instance();
    engine.CreateObject("Analytics").AddComponent<Analytics>();
    // A frame is stepped before counting, which lets the duplicate's removal take effect.
    engine.Step(testing::kFrame);
    EXPECT_EQ(Analytics::Instance(), &first);
    EXPECT_EQ(engine.FindObjectsOfType<Analytics>().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace game
