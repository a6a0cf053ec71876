// The kit's log file in the persistent data folder.
#pragma once

#include <filesystem>
#include <string_view>

#include "kit/core/Singleton.h"

namespace Lumeno::Core {

class FileLogger final : public Singleton<FileLogger> {
public:
    static constexpr std::string_view FILE_NAME = "lumeno_log.txt";
    static constexpr std::string_view HEADER = "Lumeno log, started at engine time ";
    static constexpr std::string_view LINE_SEPARATOR = "\n";

    static std::filesystem::path LogFilePath();
    // Appends one entry; the file is created when missing. A failure is not
    // logged, since the log would write it here again.
    static bool WriteLog(std::string_view log);

private:
    friend class Singleton<FileLogger>;
    // Writes the header when the file does not exist yet.
    FileLogger();
};

}  // namespace Lumeno::Core
