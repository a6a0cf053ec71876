// What the executable's exit status says (README.md lists them), and the
// message that goes with a failed run.
#pragma once

#include <optional>
#include <string>

namespace app {

enum class ExitCode {
    Finished = 0,
    Failed = 1,  // no window, no picture, an unreadable input file, a playthrough that got stuck
    BadArguments = 2,
    NoContent = 3,           // no content folder, or its build list is unusable
    StartSceneFailed = 4,    // the first scene is missing or cannot be built
    DataFolderUnusable = 5,  // the saved data's folder or file cannot be used
    SceneLoadFailed = 6,     // a later scene failed to load during the run
};

struct RunProblem {
    ExitCode code = ExitCode::Failed;
    std::string message;
};

// Prints the problem's message, when there is one, and gives the exit status.
int ExitStatus(const std::optional<RunProblem>& problem);

}  // namespace app
