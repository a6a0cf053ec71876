#include <gtest/gtest.h>

#include <string>

#include "kit/core/AppLogSaver.h"
#include "kit/core/FileLogger.h"
#include "kit/core/KitFiles.h"
#include "platform/engine/Log.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::AppLogSaver;
using Core::FileLogger;

class AppLogSaverTest : public KitTest {
protected:
    std::string LogFile() { return Core::ReadTextFile(FileLogger::LogFilePath()).value_or(""); }
};

TEST_F(AppLogSaverTest, LogFileIsInsideThePersistentDataFolder) {
    EXPECT_EQ(FileLogger::LogFilePath(), data.path() / "lumeno_log.txt");
}

TEST_F(AppLogSaverTest, EntryNamesTimeTypeAndMessage) {
    EXPECT_EQ(AppLogSaver::FormatEntry({"hello", engine::LogLevel::Warning}, 75.25f),
              "01:15.250 | Warning | hello");
    EXPECT_EQ(AppLogSaver::FormatEntry({"x", engine::LogLevel::Info}, 0.0f), "00:00.000 | Log | x");
    EXPECT_EQ(AppLogSaver::FormatEntry({"y", engine::LogLevel::Error}, 3599.5f), "59:59.500 | Error | y");
}

TEST_F(AppLogSaverTest, RecordsEveryLineWhileEnabledWithoutMarkup) {
    auto& saver = world->CreateObject("saver").AddComponent<AppLogSaver>();
    engine::Log::Info("<color=#FF0000>first</color>");
    engine::Log::Error("second");
    saver.SetEnabled(false);
    engine::Log::Info("third");

    const std::string file = LogFile();
    EXPECT_NE(file.find("\n00:00.000 | Log | first"), std::string::npos) << file;
    EXPECT_NE(file.find("\n00:00.000 | Error | second"), std::string::npos) << file;
    EXPECT_EQ(file.find("third"), std::string::npos);
    EXPECT_EQ(file.find("<color"), std::string::npos);
}

}  // namespace
}  // namespace Lumeno::Testing
