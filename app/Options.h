// Command-line options of the executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace app {

struct Options {
    bool headless = true;
    std::optional<long long> frames;
    std::optional<double> seconds;  // of game time
    float dt = 1.0f / 60.0f;
    std::string inputFile;
    // Plays every scene on the recording kept beside it (game/flow/Playthrough.h) instead of one input file.
    bool playthrough = false;
    std::string dataDir;
    // Where the scenes and other content are; empty: found as ContentFolder.h says.
    std::string contentDir;
    std::string scene;
    // A window run writes its last frame here as a PNG file.
    std::string screenshot;
    engine::LogLevel logLevel = engine::LogLevel::Info;
};

// Fills `options` from argv; on a bad argument returns the message to show.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& options);
std::string Usage();

}  // namespace app
