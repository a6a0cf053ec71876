// The window module's entry point, found by name when a window run loads the module.
#include "app/WindowModule.h"
#include "app/WindowRunner.h"

extern "C" int DreadhouseRunWindow(const app::Options& options) {
    return app::RunWindow(options);
}
