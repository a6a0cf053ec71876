// Levelled logging with colour markup. Lines go to standard error, to
// listeners on the thread that logged, and to main-thread listeners (lines
// logged on other threads wait in a queue for the next frame's drain).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Off };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;  // with markup, as logged
};

using LogListener = std::function<void(const LogLine&)>;

class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are dropped everywhere (default Info).
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Whether a line of `level` is written at all; lets a caller skip building one that is not.
    static bool Writes(LogLevel level) { return level != LogLevel::Off && level >= Level(); }
    // Whether lines also go to standard error (tests turn this off to keep output short).
    static void SetConsole(bool on);

    static int AddListener(LogListener listener);
    static int AddThreadedListener(LogListener listener);
    static void RemoveListener(int id);

    // Main thread only: hands queued lines from other threads to the main-thread listeners.
    static void DrainQueue();

    // "<color=#RRGGBB>text</color>", the markup the console and the front end understand.
    static std::string Colored(std::string_view text, Color color);
    static std::string StripMarkup(std::string_view text);
    static std::string_view LevelName(LogLevel level);
};

// The thread that runs the frame loop; the engine marks it on construction.
void MarkMainThread();
bool IsMainThread();

}  // namespace engine
