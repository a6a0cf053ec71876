/*
 * Builds module log lines and decides which are written. Each level passes through Writes first,
 * then FormatLog. Information and error lines go out through LNLogger, warnings straight to the
 * engine's log.
 */
#include "kit/core/ModuleLogger.h"

#include "kit/core/LNDebugSettings.h"
#include "kit/core/LNLogger.h"
#include "kit/core/ValueText.h"
#include "platform/engine/Log.h"

namespace Lumeno::Core {

bool ModuleLogger::Writes(engine::LogLevel level) {
    return engine::Log::Writes(level) && LNDebugSettings::settings().logEnabled;
}

std::string ModuleLogger::FormatLog(std::string_view moduleName, std::string_view message) {
    std::string line(PREFIX);
    line += TrimBlanks(moduleName);
    line += SEPARATOR;
    line += message;
    return line;
}

void ModuleLogger::Log(std::string_view moduleName, std::string_view message, engine::Color color) {
    if (!Writes(engine::LogLevel::Info)) return;
    // Matches anywhere in the message, so any information line that mentions either event name is
    // dropped; warnings and errors are not filtered this way.
    if (message.find("InitialisationStart") != std::string_view::npos ||
        message.find("InitialisationComplete") != std::string_view::npos)
        return;
    LNLogger::Log(FormatLog(moduleName, message), color);
}

void ModuleLogger::LogWarning(std::string_view moduleName, std::string_view message) {
    if (!Writes(engine::LogLevel::Warning)) return;
    // This line bypasses LNLogger::Log, so WithoutSecrets is applied here explicitly.
    engine::Log::Warning(LNLogger::WithoutSecrets(FormatLog(moduleName, message)));
}

void ModuleLogger::LogError(std::string_view moduleName, std::string_view message) {
    // Checks the information level because the line is written as information: an engine level
    // that blocks those blocks errors too.
    if (!Writes(engine::LogLevel::Info)) return;
    LNLogger::Log(FormatLog(moduleName, message), engine::Color::Red());
}

}  // namespace Lumeno::Core
