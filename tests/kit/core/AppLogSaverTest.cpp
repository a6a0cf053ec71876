/*
 * Exercises the persistent log from two sides: FileLogger is written to directly for the size
 * rules, while AppLogSaver is driven by ordinary engine log calls and through its static
 * formatter. The files are read back as plain text, so the header, the line breaks and the entry
 * prefixes are all part of what is asserted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // A file that cannot be read gives "", so a test fails on its content checks instead of
    // dereferencing an empty optional.
    std::string LogFile() { return Core::ReadTextFile(FileLogger::LogFilePath()).value_or(""); }
};

TEST_F(AppLogSaverTest, LogFileIsInsideThePersistentDataFolder) {
    EXPECT_EQ(FileLogger::LogFilePath(), data.path() / "lumeno_log.txt");
}

TEST_F(AppLogSaverTest, FullLogFileMovesToThePreviousOneSoTheTwoStayBounded) {
    // Forty entries come to 2,457,600 bytes of filler. Entry 0 is gone at the end only while two
    // files of MAX_FILE_BYTES hold less than that, so a higher limit needs more rounds. The number
    // stands last, so the line must also stay within MAX_ENTRY_BYTES, or the cut would take the
    // number away.
    const std::string line(60 * 1024, 'a');
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(FileLogger::WriteLog(line + std::to_string(i)));

    // The numbers of the entries in a file, after its header.
    auto entries = [](const std::string& file) {
        EXPECT_TRUE(file.starts_with(FileLogger::HEADER));
        EXPECT_LE(file.size(), FileLogger::MAX_FILE_BYTES);
        std::vector<int> numbers;
        // A newline stands before each entry, the first one found being the one after the header.
        // The run of 'a' is skipped and stoi stops at the next newline, so "\naaa17\n" gives 17. A
        // newline at the very end of the file would make substr throw.
        for (std::size_t at = file.find('\n'); at != std::string::npos; at = file.find('\n', at + 1))
            numbers.push_back(std::stoi(file.substr(file.find_first_not_of('a', at + 1))));
        return numbers;
    };
    const auto current = entries(LogFile());
    const auto previous = entries(Core::ReadTextFile(FileLogger::PreviousLogFilePath()).value_or(""));
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(previous.empty());
    EXPECT_EQ(current.back(), 39);
    // Nothing is lost or doubled at the move: if the previous file ends with entry 25, the current
    // one has to begin with 26.
    EXPECT_EQ(previous.back() + 1, current.front());
    EXPECT_GT(previous.front(), 0);  // the oldest entries are gone
}

TEST_F(AppLogSaverTest, OversizedEntryIsCutAtACharacterBoundary) {
    std::string line(FileLogger::MAX_ENTRY_BYTES - 1, 'a');
    line += "\xC3\xA9 and more";  // the bound falls inside the two bytes of an e acute
    ASSERT_TRUE(FileLogger::WriteLog(line));
    const std::string file = LogFile();
    // The split character is dropped whole, which leaves MAX_ENTRY_BYTES - 1 bytes of text. The
    // mark follows them and takes no further text away.
    EXPECT_TRUE(file.ends_with("\n" + std::string(FileLogger::MAX_ENTRY_BYTES - 1, 'a') +
                               std::string(FileLogger::CUT_MARK)));
}

TEST_F(AppLogSaverTest, EntryNamesTimeTypeAndMessage) {
    // 75.25 s is 1 minute, 15 seconds and 250 milliseconds. The times used here are exact as
    // floats, so rounding cannot blur the last digits.
    EXPECT_EQ(AppLogSaver::FormatEntry({"hello", engine::LogLevel::Warning}, 75.25f),
              "01:15.250 | Warning | hello");
    // An Info entry carries the word Log, not Info.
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
    // No frame has been stepped, so both entries carry time zero. The leading newline ties the
    // prefix to the start of an entry.
    EXPECT_NE(file.find("\n00:00.000 | Log | first"), std::string::npos) << file;
    EXPECT_NE(file.find("\n00:00.000 | Error | second"), std::string::npos) << file;
    EXPECT_EQ(file.find("third"), std::string::npos);
    EXPECT_EQ(file.find("<color"), std::string::npos);
}

}  // namespace
}  // namespace Lumeno::Testing
