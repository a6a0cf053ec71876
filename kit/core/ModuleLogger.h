// The log lines of a module: a fixed prefix, the module's name and the message,
// in the module's colour. Nothing is written while the debug settings switch
// logging off, and the module start and completion events are never logged.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/Math.h"

namespace Lumeno::Core {

class ModuleLogger {
public:
    static constexpr std::string_view PREFIX = "[Lumeno] ";
    static constexpr std::string_view SEPARATOR = ": ";

    // Whether a line of `level` is written at all: the engine's level lets it through and the
    // debug settings have logging on. Lets a caller skip building a line nobody will see.
    static bool Writes(engine::LogLevel level);
    static std::string FormatLog(std::string_view moduleName, std::string_view message);
    static void Log(std::string_view moduleName, std::string_view message, engine::Color color);
    static void LogWarning(std::string_view moduleName, std::string_view message);
    // Written in red on the information level, as every module line is.
    static void LogError(std::string_view moduleName, std::string_view message);
};

}  // namespace Lumeno::Core
