// The executable in a window: its picture option, and the options it refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LeakSuppressions.h"
#include "PngReader.h"
#include "VirtualDisplay.h"
#include "WindowTestSupport.h"

namespace engine::frontend::testing {
namespace {

namespace fs = std::filesystem;

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("dreadhouse-exe-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The exit code of the executable run on the fixture content with `arguments`.
    int Run(const std::string& arguments) {
        const fs::path suppressions = folder / "leaks.supp";
        std::ofstream(suppressions) << ThirdPartyLeakSuppressions();
        std::string command = "LSAN_OPTIONS=suppressions='" + suppressions.string() +
                              "' DREADHOUSE_CONTENT_DIR='" + std::string(DREADHOUSE_FIXTURES_DIR) +
                              "/frontend' '" + DREADHOUSE_EXECUTABLE + "' --data-dir '" +
                              (folder / "data").string() + "' --log-level error " + arguments + " > '" +
                              (folder / "output.txt").string() + "' 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    const char* refused[] = {
        "--headless --frames 5 --screenshot x.png",
        "--screenshot x.png",
        "--frames 0 --screenshot x.png",
        "--screenshot",
    };
    for (const char* arguments : refused) EXPECT_EQ(Run(arguments), 2) << arguments;
}

}  // namespace
}  // namespace engine::frontend::testing
