#include "kit/core/FileLogger.h"

#include <string>

#include "kit/core/KitFiles.h"
#include "kit/core/ValueText.h"
#include "platform/engine/Time.h"

namespace Lumeno::Core {

std::filesystem::path FileLogger::LogFilePath() {
    return PersistentDataFolder() / FILE_NAME;
}

FileLogger::FileLogger() {
    const auto file = LogFilePath();
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        WriteTextFile(file,
                      std::string(HEADER) + FloatText(engine::Time::time(), engine::Culture::Invariant()));
}

bool FileLogger::WriteLog(std::string_view log) {
    std::string entry(LINE_SEPARATOR);
    entry += log;
    return AppendTextFile(LogFilePath(), entry);
}

}  // namespace Lumeno::Core
