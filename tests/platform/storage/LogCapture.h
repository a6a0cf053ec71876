// Collects the error lines logged while it lives, with the console kept quiet.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace engine::testing {

class LogCapture {
public:
    LogCapture() {
        Log::SetConsole(false);
        _listener = Log::AddListener([this](const LogLine& line) {
            if (line.level == LogLevel::Error) _errors.push_back(line.text);
        });
    }
    ~LogCapture() {
        Log::RemoveListener(_listener);
        Log::SetConsole(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& errors() const { return _errors; }

private:
    int _listener = 0;
    std::vector<std::string> _errors;
};

}  // namespace engine::testing
