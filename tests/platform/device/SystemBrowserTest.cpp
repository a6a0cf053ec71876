#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/device/Application.h"
#include "platform/device/SystemBrowser.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine {
namespace {

// Keeps an environment variable as it was before the test.
class SavedEnvironment {
public:
    explicit SavedEnvironment(const char* name) : _name(name) {
        // Copied into a string, because a later setenv may invalidate the pointer getenv returned.
        // An unset variable leaves the optional empty, which keeps it distinct from one set to "".
        if (const char* value = std::getenv(name)) _value = value;
    }
    ~SavedEnvironment() {
        if (_value) {
            setenv(_name, _value->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    // A copy would restore the variable a second time, at a moment of its own.
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used
    // below do.
    const char* _name;
    std::optional<std::string> _value;
};

// A fake xdg-open on the PATH that writes its argument count and first
// argument into a pipe the test reads.
class SystemBrowserTest : public ::testing::Test {
protected:
    SystemBrowserTest() {
        std::filesystem::create_directories(_dir);
        std::filesystem::path pipe = _dir / "opened";
        // The pipe has to exist before the script runs, or the script's redirection would create
        // an ordinary file in its place.
        mkfifo(pipe.c_str(), 0600);
        std::filesystem::path fake = _dir / "xdg-open";
        std::ofstream(fake) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$FAKE_BROWSER_PIPE\"\n";
        std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
        // Replaces the PATH instead of extending it, so an xdg-open installed on the machine
        // cannot be found and started.
        setenv("PATH", _dir.c_str(), 1);
        setenv("DISPLAY", ":99", 1);
        setenv("FAKE_BROWSER_PIPE", pipe.c_str(), 1);
        // Read and write, so opening does not wait for a writer and no end of file is seen before it comes.
        _pipe = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    // This body runs before the members are destroyed, so the environment is restored last.
    ~SystemBrowserTest() override {
        SystemBrowser::SetAllowed(false);
        if (_pipe >= 0) close(_pipe);
        std::filesystem::remove_all(_dir);
    }

    // Waits, at most ten seconds, for the fake browser's report.
    std::string WhatTheBrowserGot() {
        pollfd ready{_pipe, POLLIN, 0};
        // The pipe is non-blocking, so the waiting happens here; a read without it would return at
        // once when the script has not written yet.
        if (poll(&ready, 1, 10'000) <= 0) return "<nothing>";
        char buffer[512];
        ssize_t n = read(_pipe, buffer, sizeof buffer);
        return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : "<nothing>";
    }

    // As members they record the variables before the constructor body changes them.
    SavedEnvironment _path{"PATH"}, _display{"DISPLAY"}, _wayland{"WAYLAND_DISPLAY"},
        _fakePipe{"FAKE_BROWSER_PIPE"};
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path _dir =
        std::filesystem::path(::testing::TempDir()) / ("fake-browser-" + std::to_string(getpid()));
    int _pipe = -1;
    testing::LogCatcher log;
};

TEST_F(SystemBrowserTest, TheAddressReachesXdgOpenAsItsOnlyArgumentUntouchedByAnyShell) {
    // poll ignores a negative descriptor, so without this check a failed open would only show as a
    // ten-second wait and "<nothing>".
    ASSERT_GE(_pipe, 0);
    SystemBrowser::SetAllowed(true);
    // A shell would run $(id) and `uname` and act on the ; | > signs. The leading 1 in the report
    // shows that the address was not split either.
    const std::string url = "https://example.com/a?b=1&c=$(id);d='e'`uname`|f>g";
    EXPECT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(WhatTheBrowserGot(), "1|" + url);
}

TEST_F(SystemBrowserTest, ABrowserIsAvailableOnlyWhenAllowedAndADisplayIsThere) {
    // The desktop running the test may have set this one, and then removing DISPLAY alone would
    // not make the browser unavailable.
    unsetenv("WAYLAND_DISPLAY");
    SystemBrowser::SetAllowed(false);
    EXPECT_FALSE(SystemBrowser::Available());
    SystemBrowser::SetAllowed(true);
    EXPECT_TRUE(SystemBrowser::Available());
    unsetenv("DISPLAY");
    EXPECT_FALSE(SystemBrowser::Available());
    setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    EXPECT_TRUE(SystemBrowser::Available());
}

TEST_F(SystemBrowserTest, WithoutXdgOpenOnThePathOpeningFailsWithAWarning) {
    setenv("PATH", "/nonexistent-dir", 1);
    SystemBrowser::SetAllowed(true);
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No xdg-open"));
}

}  // namespace
}  // namespace engine
