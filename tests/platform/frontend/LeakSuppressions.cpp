#include "LeakSuppressions.h"

namespace engine::frontend::testing {

const char* ThirdPartyLeakSuppressions() {
    return "leak:libdbus-1.so\n";
}

}  // namespace engine::frontend::testing

// The leak checker asks the program for these at start.
extern "C" const char* __lsan_default_suppressions() {
    return engine::frontend::testing::ThirdPartyLeakSuppressions();
}
