// Leaks that are not ours, for the leak checker of sanitizer builds: a library
// below SDL keeps an allocation for the life of the process (the D-Bus
// connection SDL opens for the screen saver and input methods).
#pragma once

namespace engine::frontend::testing {

// In the leak checker's suppressions format, one pattern a line.
const char* ThirdPartyLeakSuppressions();

}  // namespace engine::frontend::testing
