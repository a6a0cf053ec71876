// A private X server (Xvfb) for the tests that open a window. Xvfb picks a
// free display number itself, so test processes running side by side never
// share one. The server is stopped when the test program ends.
#pragma once

#include <string>

namespace engine::frontend::testing {

class VirtualDisplay {
public:
    // Starts the server on first use and points DISPLAY at it. Returns an
    // empty text when the display is ready, else why not; `xvfbMissing`
    // tells the one case a test may skip for.
    static std::string Ensure(bool& xvfbMissing);
};

// Opens the display or skips the test when Xvfb is not installed.
#define REQUIRE_VIRTUAL_DISPLAY()                                                               \
    do {                                                                                        \
        bool xvfbMissing_ = false;                                                              \
        std::string error_ = ::engine::frontend::testing::VirtualDisplay::Ensure(xvfbMissing_); \
        if (xvfbMissing_) GTEST_SKIP() << error_;                                               \
        ASSERT_TRUE(error_.empty()) << error_;                                                  \
    } while (false)

}  // namespace engine::frontend::testing
