// The whole executable, headless on fresh saved data: a launch to the first frame of Level 1,
// and 60 s of Level 1.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/platform/storage/TempDirectory.h"

extern char** environ;

namespace app {
namespace {

// Runs the executable headless on Level 1 with `end` (its end option and value); false when the
// run fails.
bool RunLevelOne(const std::vector<std::string>& end) {
    const engine::testing::TempDirectory data;
    std::vector<std::string> args = {DREADHOUSE_EXECUTABLE, "--headless", "--scene",    "Level 1",
                                     "--log-level",         "off",        "--data-dir", data.path().string()};
    args.insert(args.end(), end.begin(), end.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void TimeRuns(benchmark::State& state, const std::vector<std::string>& end) {
    for (auto _ : state)
        if (!RunLevelOne(end)) {
            state.SkipWithError("the run failed");
            return;
        }
}

void BM_LaunchToFirstFrameOfLevelOne(benchmark::State& state) {
    TimeRuns(state, {"--frames", "1"});
}
BENCHMARK(BM_LaunchToFirstFrameOfLevelOne)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SixtySecondsOfLevelOne(benchmark::State& state) {
    TimeRuns(state, {"--seconds", "60"});
}
BENCHMARK(BM_SixtySecondsOfLevelOne)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace app
