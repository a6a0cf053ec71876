// Runs the game without a window, as fast as it can, on the virtual clock.
#pragma once

#include "app/Options.h"

namespace app {

int RunHeadless(const Options& options);

}  // namespace app
