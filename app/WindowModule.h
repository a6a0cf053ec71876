// The window, its drawing and its input live in a module of their own beside the executable,
// loaded only by a window run: a headless run maps none of the window's libraries.
#pragma once

#include "app/Options.h"

namespace app {

// The name of the module's entry point, `extern "C" int DreadhouseRunWindow(const Options&)`.
inline constexpr const char* kWindowEntry = "DreadhouseRunWindow";

// Loads the module and runs the game in a window; a module that cannot be loaded fails the run.
int RunWindowModule(const Options& options);

}  // namespace app
