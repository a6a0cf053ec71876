// The executable in a window: its picture option, the options it refuses, what
// it shows when it cannot run, and a machine without sound.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "LeakSuppressions.h"
#include "PngReader.h"
#include "VirtualDisplay.h"
#include "WindowTestSupport.h"

namespace engine::frontend::testing {
namespace {

namespace fs = std::filesystem;

// Runs the built executable as a child process and judges it from outside, by exit code, printed
// output and the picture it writes. The tests that open a window ask for the virtual display
// themselves, since the fixture also serves runs that need none.
class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("dreadhouse-exe-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The exit code of the executable run on the fixture content with `arguments`, after `environment`.
    int Run(const std::string& arguments, const std::string& environment = "") {
        const fs::path suppressions = folder / "leaks.supp";
        // The temporary stream is closed at the end of this statement, so the suppressions are on
        // disk before the child starts.
        std::ofstream(suppressions) << ThirdPartyLeakSuppressions();
        // The environment text comes first, so it can be variable assignments or a whole command
        // ending in env, which then takes the assignments that follow as its own. The test's
        // arguments come after the default log level, so a test can give --log-level again to
        // replace it. The shell opens output.txt itself, which works even when the child runs as
        // another user.
        std::string command = environment + " LSAN_OPTIONS=suppressions='" + suppressions.string() +
                              "' DREADHOUSE_CONTENT_DIR='" + std::string(DREADHOUSE_FIXTURES_DIR) +
                              "/frontend' '" + DREADHOUSE_EXECUTABLE + "' --data-dir '" +
                              (folder / "data").string() + "' --log-level error " + arguments + " > '" +
                              (folder / "output.txt").string() + "' 2>&1";
        int status = std::system(command.c_str());
        // A child that did not exit normally gives -1, which matches no status the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Both streams of the latest Run, since each run overwrites the file.
    std::string Output() const {
        std::ifstream in(folder / "output.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
};

TEST_F(ExecutableTest, WritesAPictureOfTheFrameAsked) {
    REQUIRE_VIRTUAL_DISPLAY();
    const fs::path picture = folder / "still.png";
    ASSERT_EQ(Run("--scene 'Frontend Still' --frames 5 --screenshot '" + picture.string() + "'"), 0);
    auto image = ReadPngFile(picture);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 450) << "a phone-shaped window";
    EXPECT_EQ(image->height, 800);
    EXPECT_GE(DistinctColors(*image), 4) << "floor, wall, player and text on the background";
    EXPECT_EQ(image->At(225, 400), (RgbColor{0x40, 0x80, 0xFF})) << "the camera follows the player";
}

TEST_F(ExecutableTest, RefusesAPictureWithoutAWindowOrAnEnd) {
    // A picture is taken at the end of a run in a window: the first line has no window, the second
    // and third have no end, and the last lacks the path. Refusal is exit status 2, and no display
    // is asked for.
    const char* refused[] = {
        "--headless --frames 5 --screenshot x.png",
        "--screenshot x.png",
        "--frames 0 --screenshot x.png",
        "--screenshot",
    };
    for (const char* arguments : refused) EXPECT_EQ(Run(arguments), 2) << arguments;
}

TEST_F(ExecutableTest, AWindowThatCannotRunShowsWhyAndExitsWithTheSameStatusAsHeadless) {
    REQUIRE_VIRTUAL_DISPLAY();
    const fs::path picture = folder / "missing.png";
    ASSERT_EQ(Run("--scene Missing --frames 3 --screenshot '" + picture.string() + "'"), 4) << Output();
    EXPECT_NE(Output().find("dreadhouse: the start scene 'Missing' cannot be loaded"), std::string::npos)
        << Output();
    auto image = ReadPngFile(picture);
    ASSERT_TRUE(image.has_value());
    // Near the left edge of the middle row, outside the columns searched for lettering below.
    const RgbColor panel = image->At(4, 400);
    EXPECT_GT(panel.r, 0x40) << "a red band across the middle";
    int lettering = 0;
    // Light lettering is high in green where the red band is not, so green tells them apart. The
    // comparison adds 1 for each light pixel.
    for (int x = 16; x < 434; ++x)
        for (int y = 340; y < 460; ++y) lettering += image->At(x, y).g > 0xC0;
    EXPECT_GT(lettering, 200) << "with the message written on it";
}

TEST_F(ExecutableTest, AMachineWithoutSoundGetsOneWarningAndNoDriverNoise) {
    REQUIRE_VIRTUAL_DISPLAY();
    // ALSA with a card that is not there prints its own lines before SDL gives up.
    ASSERT_EQ(Run("--scene 'Frontend Still' --frames 3 --screenshot '" + (folder / "x.png").string() +
                      "' --log-level warning",
                  "SDL_AUDIODRIVER=alsa AUDIODEV=no-such-card"),
              0)
        << Output();
    const std::string output = Output();
    EXPECT_EQ(output.find("ALSA lib"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    size_t warnings = 0;
    // Searching again from one past the last match counts each warning once and ends when find
    // returns npos.
    for (size_t at = output.find("[warning]"); at != std::string::npos; at = output.find("[warning]", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u) << output;
    EXPECT_NE(output.find("runs without sound"), std::string::npos) << output;
}

TEST_F(ExecutableTest, SavedDataThatCannotBeWrittenIsReadAndThePlayerIsToldProgressIsNotSaved) {
    REQUIRE_VIRTUAL_DISPLAY();
    // A first run as the current user creates the data folder and prefs.sqlite, so the second run
    // has something to read.
    ASSERT_EQ(Run("--headless --frames 3 --scene 'Frontend Still'"), 0) << Output();
    const fs::path data = folder / "data";
    ASSERT_EQ(chmod((data / "prefs.sqlite").c_str(), 0444), 0);
    // The folder is opened to everyone so that the other user can still write the picture into it.
    // Only the database file is closed to writing.
    ASSERT_EQ(chmod(data.c_str(), 0777), 0);
    const fs::path picture = data / "notice.png";
    // As a user who may not write the file: root may write anything.
    ASSERT_EQ(
        Run("--scene 'Frontend Still' --frames 3 --log-level warning --screenshot '" + picture.string() + "'",
            "setpriv --reuid=65534 --regid=65534 --clear-groups env"),
        0)
        << Output();
    const std::string output = Output();
    EXPECT_NE(output.find("progress is kept for this run but not saved"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    auto image = ReadPngFile(picture);
    ASSERT_TRUE(image.has_value());
    // Five pixels from the right and four from the bottom of the 450 by 800 window, at the end of
    // the strip and away from its text. Amber is strong in red and nearly without blue.
    const RgbColor strip = image->At(445, 796);
    EXPECT_GT(strip.r, 0x50) << "an amber strip along the foot of the window";
    EXPECT_LT(strip.b, 0x20);
}

TEST_F(ExecutableTest, TheBootTitleFitsThePhoneShapedWindow) {
    REQUIRE_VIRTUAL_DISPLAY();
    const fs::path picture = folder / "boot.png";
    // The content folder given here takes the place of the fixture content that Run names in the
    // environment.
    ASSERT_EQ(Run("--content-dir '" + std::string(DREADHOUSE_CONTENT_DIR) +
                  "' --scene Boot --frames 2 --screenshot '" + picture.string() + "'"),
              0)
        << Output();
    auto image = ReadPngFile(picture);
    ASSERT_TRUE(image.has_value());
    // White letters on the black splash.
    int letters = 0, atTheEdges = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const bool letter = image->At(x, y).r > 0x80;
            letters += letter;
            // A margin of 20 pixels on both sides: in a window 450 wide, columns 0 to 19 and 430
            // to 449 must hold no letter.
            atTheEdges += letter && (x < 20 || x >= image->width - 20);
        }
    EXPECT_GT(letters, 300) << "the title is there";
    EXPECT_EQ(atTheEdges, 0) << "and clear of the window's sides";
}

}  // namespace
}  // namespace engine::frontend::testing
