/*
 * Checks what the kit's loggers write: the prefix, the module name and colour, the level, and what
 * is held back. Some tests call the loggers directly; others boot a small module tree and search
 * the captured lines. Lines with module event names are dropped whole, while keys are replaced by
 * asterisks and the rest of the line is kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/core/LNIdentity.h"
#include "kit/core/LNLogger.h"
#include "kit/core/LNMain.h"
#include "kit/core/ModuleLogger.h"
#include "kit/services/LNRemoteConfigManager.h"
#include "tests/kit/core/TestModules.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::LNLogger;
using Core::ModuleLogger;

class ModuleLoggerTest : public KitTest {
protected:
    // The provider fails in its first frame and takes the manager and the root with it, so one
    // step covers a complete failing start.
    void BootWithManager() {
        ModuleScene().Add<TestManager<0>>().Add<TestProvider<1>>({{"outcome", "Fail"}}).Instantiate(*world);
        Steps(1);
    }
    // Searches lines of every level, where log.Contains looks at one.
    bool AnyLineContains(const std::string& part) const {
        for (const auto& line : log.lines)
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ModuleLoggerTest, LinesCarryPrefixNameAndColour) {
    // The name is trimmed and the colour written as hex: 0.2, 0.4 and 0.6 times 255 are 51, 102
    // and 153, or 33, 66 and 99. Alpha is left out.
    ModuleLogger::Log("  Ads ", "loaded", {0.2f, 0.4f, 0.6f, 0.5f});
    ModuleLogger::LogError("Ads", "broken");
    ModuleLogger::LogWarning("Ads", "late");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "<color=#336699>[Lumeno] Ads: loaded</color>"));
    // LogError writes at Info level and marks the error by its red colour.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "<color=#FF0000>[Lumeno] Ads: broken</color>"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Lumeno] Ads: late"));
}

TEST_F(ModuleLoggerTest, ModuleEventNamesAreNeverLogged) {
    ModuleLogger::Log("Ads", "sent InitialisationStart", engine::Color::White());
    ModuleLogger::Log("Ads", "sent InitialisationComplete", engine::Color::White());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ModuleLoggerTest, NothingIsWrittenWhenLoggingIsOff) {
    UseContent(KitFixtures() / "Variants" / "LoggingOff");
    BootWithManager();
    // Shows that the modules did run and fail, so the silence checked below is not that of an idle
    // scene.
    ASSERT_TRUE(TestProvider<1>::Instance().State() == Core::ModuleState::Failed);
    TestManager<0>::Instance().Initialize();  // refused: a warning when logging is on
    for (const char* module : {"Lumeno", "RemoteConfig", "TestManager0", "TestProvider1"})
        EXPECT_FALSE(AnyLineContains("[Lumeno] " + std::string(module) + ": ")) << module;
    EXPECT_TRUE(Core::LNMain::Instance().State() == Core::ModuleState::Failed);
}

TEST_F(ModuleLoggerTest, NoLineEverShowsAKey) {
    const std::string tokenKey = "TestTokenKey0123";
    const std::string apiKey = Core::LNIdentity::GetBitString();
    BootWithManager();
    // Two keys in one message: both have to be masked, not just the first.
    TestManager<0>::Instance().Log("key " + tokenKey + " and " + apiKey);
    TestManager<0>::Instance().LogWarning("key " + tokenKey);
    TestManager<0>::Instance().LogError("api " + apiKey);
    LNLogger::Log("raw " + tokenKey, "red");
    LNLogger::AssertionLog(false, "check " + apiKey);
    // Run for whatever it may log; the checks below cover those lines too.
    Core::LNIdentity::CreateToken("message");

    // The masked lines are looked for first. Otherwise the checks for absent keys would also pass
    // if nothing had been logged.
    EXPECT_TRUE(AnyLineContains("key *** and ***"));
    EXPECT_TRUE(AnyLineContains("<color=red>raw ***</color>"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "check *** : FAILED"));
    EXPECT_FALSE(AnyLineContains(tokenKey));
    EXPECT_FALSE(AnyLineContains(apiKey));
}

TEST_F(ModuleLoggerTest, ConfiguredApiKeyIsMaskedToo) {
    UseContent(KitFixtures() / "Variants" / "ApiKey");
    LNLogger::Log("sending with publisher-api-key-7731", engine::Color::White());
    EXPECT_TRUE(AnyLineContains("sending with ***"));
    EXPECT_FALSE(AnyLineContains("publisher-api-key-7731"));
}

// The level follows the condition: Info when it holds, Error when it does not.
TEST_F(ModuleLoggerTest, AssertionLogWritesOkOrFailed) {
    LNLogger::AssertionLog(true, "banner ready");
    LNLogger::AssertionLog(false, "rewarded ready");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Assert] banner ready : OK"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rewarded ready : FAILED"));
}

}  // namespace
}  // namespace Lumeno::Testing
