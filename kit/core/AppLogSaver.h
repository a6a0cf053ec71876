// Records every engine log line in the kit's log file while it is enabled. The
// engine's lines carry no stack trace, so each line is one entry.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace Lumeno::Core {

class AppLogSaver final : public engine::Component {
public:
    // One engine log message.
    struct Log {
        std::string message;
        engine::LogLevel type = engine::LogLevel::Info;
    };

    void OnEnable() override;
    void OnDisable() override;

    // "mm:ss.mmm | Type | message", the time being the engine time.
    static std::string FormatEntry(const Log& log, float engineTime);

private:
    void Record(const engine::LogLine& line);

    int _listener = 0;
    bool _recording = false;  // a line logged while one is written is not written again
};

}  // namespace Lumeno::Core
