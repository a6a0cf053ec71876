// The desktop's web browser, reached through xdg-open. It is started directly
// (never through a shell) with the address as its only argument, and is not
// waited for.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class SystemBrowser {
public:
    // An http or https address with something after the scheme and no
    // whitespace or control characters. Nothing else is ever handed on.
    static bool IsWebUrl(std::string_view url);

    // Runs without a window never start a browser; the window front end allows it.
    static void SetAllowed(bool allowed);
    // Allowed, and a display to show it on.
    static bool Available();

    // False (with a warning) when xdg-open cannot be found or started, or the address is no web URL.
    static bool Open(const std::string& url);
};

}  // namespace engine
