/*
 * Checks which addresses Application::OpenURL lets through, judged by its return value and by the
 * log. Real browsers are switched off in both tests, so an accepted address ends as an info line
 * instead of a window. A refused one must leave a single warning and no such line.
 */
#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/device/SystemBrowser.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    testing::LogCatcher log;
};

TEST_F(ApplicationTest, OpenUrlRefusesEverythingButHttpAndHttpsAddresses) {
    SystemBrowser::SetAllowed(false);
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/file",
        "market://details?id=com.x",
        "xdg-open https://example.com",
        "-https://example.com",
        "https://",
        "https://example.com/a b",
        "https://example.com/\nInjected log line",
        "httpsx://example.com",
    };
    for (const char* url : refused) {
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        EXPECT_FALSE(log.Contains(LogLevel::Info, "Opening URL")) << url;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(std::size(refused)));
    // One entry contains a line break, which must not reach the log as it is, or the text after it
    // would look like a separate log line.
    for (const LogLine& line : log.lines) EXPECT_EQ(line.text.find('\n'), std::string::npos);
}

TEST_F(ApplicationTest, WithoutABrowserAWebAddressIsLoggedAndAccepted) {
    SystemBrowser::SetAllowed(false);
    // The upper-case address shows that the scheme is matched regardless of case and that the
    // address is logged as it was given.
    for (const char* url :
         {"https://example.com/privacy?lang=en", "http://example.com", "HTTPS://EXAMPLE.COM"}) {
        EXPECT_TRUE(Application::OpenURL(url)) << url;
        EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("Opening URL ") + url)) << url;
    }
}

}  // namespace
}  // namespace engine
