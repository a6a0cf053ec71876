/*
 * Copies engine log lines into the kit's log file. Enabling registers a listener, which strips
 * each line of markup, formats it with the engine time and appends it through FileLogger;
 * disabling removes that listener.
 */
#include "kit/core/AppLogSaver.h"

#include <cmath>
#include <cstdio>

#include "kit/core/FileLogger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Lumeno::Core {

namespace {
std::string_view LogTypeName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error:
            return "Error";
        case engine::LogLevel::Warning:
            return "Warning";
        default:
            return "Log";
    }
}
}  // namespace

void AppLogSaver::OnEnable() {
    // WriteLog is static and does not construct the logger, so this call is what gives a new file
    // its header.
    FileLogger::Instance();
    _listener = engine::Log::AddListener([this](const engine::LogLine& line) { Record(line); });
}

void AppLogSaver::OnDisable() {
    engine::Log::RemoveListener(_listener);
    _listener = 0;
}

std::string AppLogSaver::FormatEntry(const Log& log, float engineTime) {
    // 75.5 seconds become 75500 ms and print as 01:15.500; minutes do not wrap at 60.
    const auto milliseconds = static_cast<long long>(std::floor(engineTime * 1000.0f));
    char time[32];
    std::snprintf(time, sizeof time, "%02lld:%02lld.%03lld", milliseconds / 60000, milliseconds / 1000 % 60,
                  milliseconds % 1000);
    return std::string(time) + " | " + std::string(LogTypeName(log.type)) + " | " + log.message;
}

void AppLogSaver::Record(const engine::LogLine& line) {
    // A line logged during the write would come back here through the listener; the flag drops it
    // and so prevents endless recursion.
    if (_recording) return;
    _recording = true;
    FileLogger::WriteLog(
        FormatEntry({engine::Log::StripMarkup(line.text), line.level}, engine::Time::time()));
    _recording = false;
}

REGISTER_COMPONENT(AppLogSaver);

}  // namespace Lumeno::Core
