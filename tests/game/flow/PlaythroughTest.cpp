/*
 * Steps the real engine, with the Playthrough system acting as the player, and checks how far it
 * gets. PlaythroughTest collects the lines the system reports in `told` and gives its tests a
 * bounded stepping loop. On top of it, one suite resumes single levels from saved progress, one
 * test plays from the first scene of the build list into endless mode, and one suite spoils a
 * recording and reads the failure text. Progress travels through Prefs, which a test fills before
 * it loads a scene.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/flow/LevelNames.h"
#include "game/flow/Playthrough.h"
#include "game/flow/PrefsKeys.h"
#include "platform/engine/Time.h"
#include "tests/game/flow/LevelFlowFixture.h"
#include "tests/game/flow/ShippedLobby.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Prefs;

class PlaythroughTest : public testing::LevelFlowFixture {
protected:
    PlaythroughTest() {
        playthrough.SetReport([this](const std::string& line) { told.push_back(line); });
    }

    // Steps until the playthrough has left `scene` or is over, for at most `seconds`.
    void RunUntilLeft(const std::string& scene, float seconds) {
        // Three things end this loop: the time limit, a playthrough that is over, and the scene
        // having been left. The caller has to check afterwards which one it was.
        for (float t = 0.0f; t < seconds && !playthrough.Over() && !Left(scene); t += testing::kFrame)
            engine.Step(testing::kFrame);
    }
    // A scene counts as left as soon as Times() holds an entry under its name.
    bool Left(const std::string& scene) const {
        for (const auto& time : playthrough.Times())
            if (time.scene == scene) return true;
        return false;
    }

    // Refers to the engine's own instance, so the base fixture's engine must exist before this
    // member is initialised.
    Playthrough& playthrough = engine.System<Playthrough>();
    std::vector<std::string> told;
};

// Runs while the tests are being registered, when no fixture exists yet, so it reads the build
// list from Content and not from an engine. Scenes whose parsed level number is not positive are
// dropped, and the build order is kept.
std::vector<std::string> BuiltLevels() {
    std::vector<std::string> levels;
    for (const std::string& scene : engine::Content::LoadBuildList())
        if (ParseNamberLevel(scene) > 0) levels.push_back(scene);
    return levels;
}

class LevelPlaythroughTest : public PlaythroughTest, public ::testing::WithParamInterface<std::string> {};

// Each level as a launch resumes it: the levels before it completed, the boot scene's run-long
// managers (sound, ads, analytics) up, played on its own recording.
TEST_P(LevelPlaythroughTest, TheLevelsRecordingWinsIt) {
    const std::string& level = GetParam();
    const int number = ParseNamberLevel(level);
    // For level 7 this stores 6, so the LevelNumber of 7 expected below can only come from winning
    // the level, not from the saved value.
    Prefs::SetInt(PREFS_LEVEL_NUMBER, number - 1);
    Prefs::SetInt(PREFS_FIRST_WIN, 1);
    Prefs::SetString(PREFS_RESUME_SCENE, level);
    engine.LoadScene("Boot");
    ASSERT_TRUE(RunUntilScene(level, 4.2f)) << "the boot scene resumes " << level;
    RunUntilLeft(level, 120.0f);
    // Checked before Left(), so that a stuck run shows its own reason and not just that the level
    // was not won.
    ASSERT_FALSE(playthrough.Failure()) << *playthrough.Failure();
    ASSERT_TRUE(Left(level)) << level << " was not won";
    EXPECT_EQ(GameData::Instance()->LevelNumber(), number) << level << " was left without being won";
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with the level's name.
    EXPECT_EQ(told.front().rfind(level + ": ", 0), 0u) << told.front();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

INSTANTIATE_TEST_SUITE_P(Build, LevelPlaythroughTest, ::testing::ValuesIn(BuiltLevels()),
                         [](const auto& info) {
                             // GoogleTest does not accept spaces in test names, so only what
                             // follows the prefix of a scene name such as "Level 1" is used.
                             return "Level" + info.param.substr(SCENE_LEVEL_PREFIX.size());
                         });

TEST_F(PlaythroughTest, AFreshStartPlaysEveryLevelThroughTheLobbyIntoEndlessMode) {
    engine.LoadScene(engine.BuildList().front());
    for (float t = 0.0f; t < 600.0f && !playthrough.Over(); t += testing::kFrame)
        engine.Step(testing::kFrame);
    ASSERT_FALSE(playthrough.Failure()) << *playthrough.Failure();
    // Over() also ends the loop above after a failure, so finishing is asserted separately.
    ASSERT_TRUE(playthrough.Finished());

    std::vector<std::string> played;
    for (const auto& time : playthrough.Times()) {
        played.push_back(time.scene);
        EXPECT_GT(time.seconds, 1.0) << time.scene;
    }
    // Levels 1 to 5 in a row, then the lobby before each of its doors' levels up to the key table's
    // finish number, and once more for the end.
    std::vector<std::string> road;
    // With a finish number of 7, for example, the road would be levels 1 to 5, Lobby, Level 6,
    // Lobby, Level 7, Lobby.
    for (const std::string& level : BuiltLevels()) {
        const int number = ParseNamberLevel(level);
        if (number > testing::ShippedFinishNumber()) continue;
        if (number > 5) road.emplace_back(SCENE_LOBBY);
        road.push_back(level);
    }
    road.emplace_back(SCENE_LOBBY);
    EXPECT_EQ(played, road);
    // One line for each scene left, plus the closing line about endless mode.
    ASSERT_EQ(told.size(), played.size() + 1);
    EXPECT_EQ(told.back().rfind("endless mode begins with Level ", 0), 0u) << told.back();
    // The endless level is drawn at random, so the test can only check its range.
    const int drawn = ParseNamberLevel(engine.ActiveSceneName());
    EXPECT_TRUE(drawn >= 3 && drawn <= 20) << engine.ActiveSceneName();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Closed Interstitial")) << "an interstitial between two levels";

    std::vector<std::string> actions;
    for (const auto& line : log.lines)
        if (line.text.starts_with("Picked up") || line.text.starts_with("Door") ||
            line.text.starts_with("Note"))
            actions.push_back(line.text);
    // The first three levels' roads, as the README tells them; each later level's is its own test's.
    const std::vector<std::string> firstRoads{"Picked up 'Key' (RustyKey)", "Door 'Door' opens",
                                              "Picked up 'Lantern' (Lantern)", "Door 'Door' opens",
                                              "Note 'Note' read and closed", "Door 'CellarDoor' opens",
                                              "Door 'Door' opens"};
    // Must be an assertion that stops the test: the iterator range below would run past the end of
    // a shorter list.
    ASSERT_GE(actions.size(), firstRoads.size());
    EXPECT_EQ(std::vector<std::string>(actions.begin(), actions.begin() + firstRoads.size()), firstRoads);

    // The next launch finds the progress, the lantern and endless mode in the store.
    Prefs::Use(nullptr);
    // Prefs is handed a raw pointer, so it was detached above before the store behind it is
    // replaced. Reopening the file makes the checks below read what was written to it, not what
    // was held in memory.
    store = engine::PreferenceStore::Open(PrefsFile());
    Prefs::Use(store.get());
    EXPECT_EQ(Prefs::GetInt(PREFS_LEVEL_NUMBER), testing::ShippedFinishNumber());
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), engine.ActiveSceneName());
    EXPECT_TRUE(Prefs::HasKey(PREFS_ENDLESS_MODE));
    EXPECT_TRUE(Prefs::HasKey(PREFS_FIRST_WIN));
    EXPECT_TRUE(Prefs::HasKey("Lantern"));
}

struct StuckCase {
    const char* name;
    const char* recording;  // Level 1's; none: the file is missing
    const char* why;
    const char* where;
};

// The build's content with level 1's recording replaced or removed.
class StuckPlaythroughTest : public PlaythroughTest, public ::testing::WithParamInterface<StuckCase> {
protected:
    // Works on a copy, so that the build's own recording stays untouched. The root is switched
    // only once the copy is complete and altered.
    StuckPlaythroughTest() : previousContent(engine::Content::Root()) {
        std::filesystem::copy(previousContent, folder / "content", std::filesystem::copy_options::recursive);
        const std::filesystem::path file = folder / "content/Scenes/Level 1.play.json";
        if (GetParam().recording)
            std::ofstream(file) << GetParam().recording;
        else
            std::filesystem::remove(file);
        engine::Content::SetRoot(folder / "content");
    }
    // The content root is static and outlives the fixture, so later tests would read the altered
    // copy if it were not put back.
    ~StuckPlaythroughTest() override { engine::Content::SetRoot(previousContent); }

    std::filesystem::path previousContent;
};

TEST_P(StuckPlaythroughTest, StopsNamingTheLevelWhyAndWhereThePlayerStood) {
    StartIn("Level 1");
    // The longest case plays 1 s of recording and then waits 30 s, so its failure is due at about
    // 31 s, within the 40 s allowed.
    RunUntilLeft("Level 1", 40.0f);
    ASSERT_TRUE(playthrough.Failure());
    EXPECT_NE(playthrough.Failure()->find("in 'Level 1': " + std::string(GetParam().why)), std::string::npos)
        << *playthrough.Failure();
    EXPECT_NE(playthrough.Failure()->find(std::string("; the player stood at ") + GetParam().where),
              std::string::npos)
        << *playthrough.Failure();
    EXPECT_TRUE(playthrough.Over());
    EXPECT_EQ(told.back(), *playthrough.Failure());
}

// The first case pushes the joystick forward from 0.1 s to 1.0 s and ends at z 2.50. The other two
// have no playable recording, so the player is still at the origin.
INSTANTIATE_TEST_SUITE_P(
    Recordings, StuckPlaythroughTest,
    ::testing::Values(
        StuckCase{"WalksIntoTheLockedDoor",
                  R"({"events": [{"time": 0.1, "joystick": [0, 1]}, {"time": 1.0, "joystick": [0, 0]}]})",
                  "it was not left within 30.00 s after its recording ended", "(0.00, 0.00, 2.50)"},
        StuckCase{"Missing", nullptr, "its recording cannot be played", "(0.00, 0.00, 0.00)"},
        StuckCase{"CountsFrames", R"({"events": [{"frame": 3, "joystick": [0, 1]}]})",
                  "its recording cannot be played", "(0.00, 0.00, 0.00)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
