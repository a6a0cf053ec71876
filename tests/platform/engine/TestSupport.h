// Helpers shared by the engine tests: a log catcher, the fixture content
// folder and a probe that tells when a routine's locals are released.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Content.h"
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
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (auto& l : lines)
            if (l.level == LogLevel::Error) texts.push_back(l.text);
        return texts;
    }
    std::vector<LogLine> lines;

private:
    int _id;
};

// Points the content folder at tests/fixtures/<area> for the scope.
class FixtureContent {
public:
    explicit FixtureContent(std::string_view area = "engine") : _previous(Content::Root()) {
        Content::SetRoot(std::filesystem::path(DREADHOUSE_FIXTURES_DIR) / std::string(area));
    }
    ~FixtureContent() { Content::SetRoot(_previous); }
    FixtureContent(const FixtureContent&) = delete;
    FixtureContent& operator=(const FixtureContent&) = delete;

private:
    std::filesystem::path _previous;
};

// A routine local that counts itself while it lives.
class AliveProbe {
public:
    explicit AliveProbe(int* alive) : _alive(alive) { ++*_alive; }
    ~AliveProbe() { --*_alive; }
    AliveProbe(const AliveProbe&) = delete;
    AliveProbe& operator=(const AliveProbe&) = delete;

private:
    int* _alive;
};

}  // namespace engine::testing
