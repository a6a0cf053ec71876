#include "app/ExitCode.h"

#include <cstdio>

namespace app {

int ExitStatus(const std::optional<RunProblem>& problem) {
    if (!problem) return static_cast<int>(ExitCode::Finished);
    // Always shown, whatever the log level.
    std::fprintf(stderr, "dreadhouse: %s\n", problem->message.c_str());
    return static_cast<int>(problem->code);
}

}  // namespace app
