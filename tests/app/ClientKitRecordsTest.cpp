// The playthrough of the first three levels, as a run plays it, leaves in the data folder what
// each outside service's client kit would have sent: the level events and the
// ad impressions of the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "platform/engine/Content.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/storage/DataFolder.h"
#include "tests/platform/engine/TestSupport.h"
#include "tests/platform/storage/TempDirectory.h"

namespace app {
namespace {

// The whole run happens in SetUp, so a test body only reads the files it left. A failed assertion
// there keeps the body from running.
class ClientKitRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Options options;
        options.dataDir = folder.path().string();
        options.playthrough = true;
        ASSERT_TRUE(session->Start(options));
        // The playthrough reaches level 4 in well under a minute.
        engine::Engine& world = session->engine();
        // Leaves as soon as level 4 is active, so that level is entered but not played. The 60
        // seconds bound a run that gets stuck, and the assertion after the loop tells the two
        // exits apart.
        while (world.ActiveSceneName() != "Level 4" && engine::Time::unscaledTime() < 60.0) {
            world.Step(options.dt);
            session->AfterFrame();
        }
        ASSERT_EQ(world.ActiveSceneName(), "Level 4");
        // Must come before the files are read: level 4's "Complete" is only recorded as the run
        // quits.
        session->Stop();
    }
    void TearDown() override { engine::SetDataFolderOverride({}); }

    // The JSON lines of one kit's file.
    std::vector<engine::Json> Lines(const char* file) const {
        // A file that does not exist gives an empty list, which then shows up as a failed
        // comparison in the test.
        std::vector<engine::Json> lines;
        std::ifstream in(folder.path() / "ClientKits" / file);
        for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
        return lines;
    }
    // The arguments of each record of that call, in file order, which the sequence comparisons
    // rely on.
    static std::vector<engine::Json> Calls(const std::vector<engine::Json>& lines, const std::string& call) {
        std::vector<engine::Json> args;
        for (const auto& line : lines)
            if (line["call"] == call) args.push_back(line["args"]);
        return args;
    }

    engine::testing::LogCatcher log;
    engine::testing::TempDirectory folder;
    // Declared last and so destroyed first, while the folder and the log catcher still exist. That
    // matters when SetUp returns early, before Stop.
    std::optional<Session> session{std::in_place};
};

TEST_F(ClientKitRecordsTest, EachKitsFileHoldsTheLevelEventsAndTheAdImpressionsOfTheRun) {
    const auto gameAnalytics = Lines("GameAnalytics.jsonl");
    std::vector<std::string> progression;
    // Joins status and level, so a status of "Start" with a progression01 of "1" reads "Start 1".
    for (const auto& args : Calls(gameAnalytics, "progressionEvent"))
        progression.push_back(args["status"].get<std::string>() + " " +
                              args["progression01"].get<std::string>());
    EXPECT_EQ(progression, (std::vector<std::string>{"Start 1", "Complete 1", "Start 2", "Complete 2",
                                                     "Start 3", "Complete 3", "Start 4", "Complete 4"}))
        << "level 4 completes as the run quits";
    const auto gaImpressions = Calls(gameAnalytics, "adImpression");
    // Without this the impression counts below would also agree if no kit had recorded any.
    ASSERT_FALSE(gaImpressions.empty()) << "the interstitials between the levels were seen";

    const auto firebase = Lines("Firebase.jsonl");
    std::vector<std::string> levelEvents;
    int firebaseImpressions = 0;
    for (const auto& args : Calls(firebase, "logEvent")) {
        if (args["name"] == "ad_impression") ++firebaseImpressions;
        // The value of the first parameter pair names the level. It is the same for "Start" and
        // "Complete", so a level played through adds its value twice.
        if (args["name"] == "Start" || args["name"] == "Complete")
            levelEvents.push_back(args["parameters"][0][1].get<std::string>());
    }
    EXPECT_EQ(levelEvents, (std::vector<std::string>{"1_main_-1", "1_main_-1", "2_main_-1", "2_main_-1",
                                                     "3_main_-1", "3_main_-1", "4_main_-1", "4_main_-1"}));
    EXPECT_EQ(firebaseImpressions, static_cast<int>(gaImpressions.size()));

    const auto adjust = Lines("Adjust.jsonl");
    EXPECT_EQ(Calls(adjust, "start").size(), 1u);
    EXPECT_EQ(Calls(adjust, "trackAdRevenue").size(), gaImpressions.size()) << "one record per impression";
}

}  // namespace
}  // namespace app
