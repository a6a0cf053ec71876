// The kit's log file in the persistent data folder. The file is bounded: when
// an entry would take it past MAX_FILE_BYTES it is renamed to the previous
// log (which it replaces) and a new file is started, so the two together never
// hold more than twice that.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "kit/core/Singleton.h"

namespace Lumeno::Core {

class FileLogger final : public Singleton<FileLogger> {
public:
    static constexpr std::string_view FILE_NAME = "lumeno_log.txt";
    static constexpr std::string_view PREVIOUS_FILE_NAME = "lumeno_log.previous.txt";
    static constexpr std::string_view HEADER = "Lumeno log, started at engine time ";
    static constexpr std::string_view LINE_SEPARATOR = "\n";
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;
    // A longer entry is cut to this length and marked.
    static constexpr std::size_t MAX_ENTRY_BYTES = 64 * 1024;
    static constexpr std::string_view CUT_MARK = " [cut]";

    static std::filesystem::path LogFilePath();
    static std::filesystem::path PreviousLogFilePath();
    // Appends one entry; the file is created when missing. A failure is not
    // logged, since the log would write it here again.
    static bool WriteLog(std::string_view log);

private:
    friend class Singleton<FileLogger>;
    // Writes the header when the file does not exist yet.
    FileLogger();
};

}  // namespace Lumeno::Core
