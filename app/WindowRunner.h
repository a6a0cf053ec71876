// Runs the game in a desktop window, in real time, with sound.
#pragma once

#include "app/Options.h"

namespace app {

int RunWindow(const Options& options);

}  // namespace app
