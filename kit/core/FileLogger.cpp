/*
 * Keeps the log file through static methods; the constructor only starts a missing file with its
 * header. WriteLog bounds the entry, measures the file, rotates it if the entry would not fit, and
 * then appends.
 */
#include "kit/core/FileLogger.h"

#include <string>

#include "kit/core/KitFiles.h"
#include "kit/core/ValueText.h"
#include "platform/engine/Time.h"

namespace Lumeno::Core {

namespace {
bool WriteHeader(const std::filesystem::path& file) {
    return WriteTextFile(file, std::string(FileLogger::HEADER) +
                                   FloatText(engine::Time::time(), engine::Culture::Invariant()));
}

// The entry cut to its bound, never inside a UTF-8 sequence.
std::string BoundedEntry(std::string_view log) {
    // The separator goes in front because the header ends without a line break.
    std::string entry(FileLogger::LINE_SEPARATOR);
    if (log.size() <= FileLogger::MAX_ENTRY_BYTES) return entry += log;
    // log[length] is the first byte left out; while it is a UTF-8 continuation byte, the cut moves
    // back to the start of that character.
    std::size_t length = FileLogger::MAX_ENTRY_BYTES;
    while (length > 0 && (static_cast<unsigned char>(log[length]) & 0xC0) == 0x80) --length;
    entry += log.substr(0, length);
    return entry += FileLogger::CUT_MARK;
}
}  // namespace

std::filesystem::path FileLogger::LogFilePath() {
    return PersistentDataFolder() / FILE_NAME;
}

std::filesystem::path FileLogger::PreviousLogFilePath() {
    return PersistentDataFolder() / PREVIOUS_FILE_NAME;
}

FileLogger::FileLogger() {
    std::error_code ignored;
    if (!std::filesystem::exists(LogFilePath(), ignored)) WriteHeader(LogFilePath());
}

bool FileLogger::WriteLog(std::string_view log) {
    const std::string entry = BoundedEntry(log);
    const auto file = LogFilePath();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file makes file_size fail, which skips the rotation and goes straight to the
    // append.
    if (!error && size + entry.size() > MAX_FILE_BYTES) {
        std::filesystem::rename(file, PreviousLogFilePath(), error);
        // If the rename fails, the entry is dropped so that the file stays within its bound.
        if (error || !WriteHeader(file)) return false;
    }
    return AppendTextFile(file, entry);
}

}  // namespace Lumeno::Core
