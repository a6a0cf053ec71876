// The executable run headless as a script runs it: how each run ends, what
// its exit status says, and where it finds its content.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/platform/storage/TempDirectory.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The small fixture content the runs use unless a test passes an environment of its own.
const fs::path kContent = fs::path(DREADHOUSE_FIXTURES_DIR) / "app";

// The code stays -1 when the pipe cannot be opened, and is -1 when the command did not exit
// normally. Exit statuses run from 0 to 255, so it cannot be mistaken for one.
struct RunResult {
    int code = -1;
    std::string output;
};

// Keeps the shell from splitting or expanding a path: /tmp/a b becomes '/tmp/a b'. The path must
// not contain a single quote itself, as that would end the quoting.
std::string Quoted(const fs::path& path) {
    std::string quoted(1, '\'');
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

class ExecutableRunTest : public ::testing::Test {
protected:
    // Runs `executable` with `arguments` on fresh saved data and `environment` (by default, the fixture
    // content). A run that does not end by itself is stopped and reads as exit status 124.
    RunResult Run(const std::string& arguments,
                  const std::string& environment = "DREADHOUSE_CONTENT_DIR=" + Quoted(kContent),
                  const fs::path& executable = DREADHOUSE_EXECUTABLE) {
        // The test's arguments come after the defaults, so a test can give --data-dir or
        // --log-level again, and the later one counts. Error output is merged in because popen
        // reads standard output only.
        const std::string command = "env " + environment + " timeout 120 " + Quoted(executable) +
                                    " --data-dir " + Quoted(folder / "data") + " --log-level error " +
                                    arguments + " 2>&1";
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
        const int status = pclose(pipe);
        // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
        // from which WEXITSTATUS takes the 2.
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    engine::testing::TempDirectory folder;
};

TEST_F(ExecutableRunTest, RefusesARunWithoutAnEndAndWhatCannotBeAFrameLengthOrADuration) {
    // The first two name no end for the run. The others give a number that is not finite, not
    // positive or out of range, or ask for a playthrough and a recorded input at once. 1e-9 and
    // 1e-40 are above zero, so a mere sign check would let them through.
    const char* refused[] = {
        "",
        "--scene Start",
        "--seconds nan",
        "--seconds inf",
        "--seconds 0",
        "--seconds 1e-9",
        "--seconds -1",
        "--frames 3 --dt nan",
        "--frames 3 --dt inf",
        "--frames 3 --dt 0.0001",
        "--frames 3 --dt 1e-40",
        "--frames 3 --dt 2",
        "--playthrough --input recording.json",
    };
    for (const char* arguments : refused) {
        RunResult run = Run(arguments);
        EXPECT_EQ(run.code, 2) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("usage: dreadhouse"), std::string::npos) << arguments;
    }
}

struct ExitCase {
    const char* name;
    const char* arguments;
    int code;
    const char* message;  // what the last line says
};

// The base fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ExitCodeTest : public ExecutableRunTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitCodeTest, TheExitStatusAndTheLastLineSayWhyTheRunFailed) {
    const ExitCase& c = GetParam();
    RunResult run = Run(c.arguments);
    EXPECT_EQ(run.code, c.code) << run.output;
    // An empty message marks a run that succeeds, and the program's error prefix must then appear
    // nowhere in the output.
    if (*c.message)
        EXPECT_NE(run.output.find(std::string("dreadhouse: ") + c.message), std::string::npos) << run.output;
    else
        EXPECT_EQ(run.output.find("dreadhouse: "), std::string::npos) << run.output;
}

// Each kind of failure has its own status, so a script can tell a start scene that cannot be
// loaded (4) from a scene that fails later (6). The inner quotes keep 'Into Broken' one argument
// for the shell. /proc/version is a file, so no data folder can be made there, whatever the user's
// rights. NoContent also shows that --content-dir goes before the environment variable.
INSTANTIATE_TEST_SUITE_P(
    Runs, ExitCodeTest,
    ::testing::Values(
        ExitCase{"Finished", "--frames 3", 0, ""},
        ExitCase{"MissingStartScene", "--frames 3 --scene Missing", 4, "the start scene 'Missing' cannot be loaded"},
        ExitCase{"BrokenStartScene", "--frames 3 --scene Broken", 4, "the start scene 'Broken' cannot be loaded"},
        ExitCase{"SceneFailedDuringTheRun", "--seconds 1 --scene 'Into Broken'", 6,
                 "the scene 'Broken' failed to load"},
        ExitCase{"PlaythroughWithoutARecording", "--playthrough", 1,
                 "the playthrough stopped in 'Start': its recording cannot be played"},
        ExitCase{"NoContent", "--frames 3 --content-dir /nonexistent", 3, "the content folder \"/nonexistent\""},
        ExitCase{"UnusableDataFolder", "--frames 3 --data-dir /proc/version", 5,
                 "the data folder \"/proc/version\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExecutableRunTest, AHeadlessRunLoadsNoWindowSoundOrNetworkLibraryItDoesNotUse) {
    // The dynamic loader names every library it loads.
    RunResult run = Run("--frames 3", "LD_DEBUG=libs DREADHOUSE_CONTENT_DIR=" + Quoted(kContent));
    EXPECT_EQ(run.code, 0) << run.output;
    // Proves that the loader's list was captured. On empty output every search below would find
    // nothing and pass.
    ASSERT_NE(run.output.find("libsqlite3"), std::string::npos) << "the loader named nothing\n" << run.output;
    for (const char* library :
         {"dreadhouse_window", "libSDL2", "libasound", "libpulse", "libX11", "libwayland", "libcurl", "libssl",
          "libgnutls", "libnghttp2", "libcrypto"})
        EXPECT_EQ(run.output.find(library), std::string::npos) << library << " was loaded";
}

TEST_F(ExecutableRunTest, ARunWithRecordedInputEndsTwoSecondsAfterItsLastEvent) {
    // The input's last event is at 0.5 s; "Later" loads at 2.2 s and "Last" at 3.2 s.
    RunResult run = Run("--scene Handover --log-level info --input " + Quoted(kContent / "Input/Short.json"));
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("Scene: Later"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Scene: Last"), std::string::npos) << "ran on past the wait\n" << run.output;
}

TEST_F(ExecutableRunTest, ThePlaythroughPlaysTheGameIntoEndlessModePrintingEachLevelsTimeAndExitsZero) {
    // Uses the game's own content instead of the fixtures. Inside the string the name is the
    // environment variable; outside it is the macro holding the path.
    RunResult run = Run("--playthrough", "DREADHOUSE_CONTENT_DIR=" + Quoted(DREADHOUSE_CONTENT_DIR));
    EXPECT_EQ(run.code, 0) << run.output;
    for (const char* scene : {"Level 1: ", "Level 5: ", "Lobby: ", "endless mode begins with Level "})
        EXPECT_NE(run.output.find(scene), std::string::npos) << scene << "\n" << run.output;
}

TEST_F(ExecutableRunTest, FindsTheContentBesideItselfNotInTheFolderItWasBuiltIn) {
    const fs::path installed = folder / "game";
    fs::create_directories(installed / "bin");
    fs::copy(kContent, installed / "content", fs::copy_options::recursive);
    const fs::path executable = installed / "bin" / "dreadhouse";
    std::error_code linkFailed;
    // A symbolic link would not do, since resolving it leads back to the build folder. A hard link
    // cannot cross file systems, so the error code form is used and a copy takes over when linking
    // fails.
    fs::create_hard_link(DREADHOUSE_EXECUTABLE, executable, linkFailed);
    if (linkFailed) fs::copy_file(DREADHOUSE_EXECUTABLE, executable);

    // -u removes the variable, which the caller's environment may have set, so that only the
    // executable's own place can lead to the content.
    RunResult found = Run("--frames 3 --log-level info", "-u DREADHOUSE_CONTENT_DIR", executable);
    EXPECT_EQ(found.code, 0) << found.output;
    EXPECT_NE(found.output.find("Scene: Start"), std::string::npos) << "the copy's own first scene";

    // With its neighbour folder gone the executable has to fail with 3 rather than fall back on
    // the content of the build.
    fs::rename(installed / "content", installed / "elsewhere");
    RunResult lost = Run("--frames 3", "-u DREADHOUSE_CONTENT_DIR", executable);
    EXPECT_EQ(lost.code, 3) << lost.output;
    EXPECT_NE(lost.output.find("use --content-dir or DREADHOUSE_CONTENT_DIR"), std::string::npos)
        << lost.output;
    // The same executable runs again once told where the folder went, so only the search had
    // failed.
    RunResult told = Run("--frames 3 --content-dir " + Quoted(installed / "elsewhere"),
                         "-u DREADHOUSE_CONTENT_DIR", executable);
    EXPECT_EQ(told.code, 0) << told.output;
}

}  // namespace
}  // namespace app
