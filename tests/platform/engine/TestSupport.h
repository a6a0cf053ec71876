// Helpers shared by the engine tests: a quiet engine and a log catcher.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine::testing {

class LogCatcher {
public:
    LogCatcher() {
        Log::SetConsole(false);
        _id = Log::AddListener([this](const LogLine& line) { lines.push_back(line); });
    }
    ~LogCatcher() {
        Log::RemoveListener(_id);
        Log::SetConsole(true);
    }
    bool Contains(LogLevel level, const std::string& part) const {
        for (auto& l : lines)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }
    int Count(LogLevel level) const {
        int n = 0;
        for (auto& l : lines) n += l.level == level;
        return n;
    }
    std::vector<LogLine> lines;

private:
    int _id;
};

}  // namespace engine::testing
