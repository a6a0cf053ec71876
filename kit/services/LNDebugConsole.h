// The log view of the debug overlay: every engine log line, immediate repeats
// shown once, errors and warnings coloured. The text is kept to MaxLogSize
// characters by dropping the oldest lines.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNSingleton.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Lumeno::Debug {

class LNDebugConsole final : public Core::LNSingleton<LNDebugConsole> {
public:
    static constexpr std::string_view ERROR_PREFIX = "<color=#FF4040>";
    static constexpr std::string_view WARNING_PREFIX = "<color=#FFC800>";
    static constexpr std::string_view COLOR_SUFFIX = "</color>";

    engine::Handle<engine::Text> _text;
    engine::Handle<engine::ScrollRect> _scrollRect;
    int MaxLogSize = 16000;

    ~LNDebugConsole() override;

    // Starts listening to the engine's log; lines logged on other threads reach
    // the console on the main thread, in the order they were logged.
    void Init();
    // One line at the end of the log.
    void AddMessage(std::string_view text);
    void Clear();
    const std::string& LogText() const { return _log; }

    void OnDestroy() override;

    static void DeclareFields(engine::Fields<LNDebugConsole>& f) {
        f("_text", &LNDebugConsole::_text);
        f("_scrollRect", &LNDebugConsole::_scrollRect);
        f("MaxLogSize", &LNDebugConsole::MaxLogSize).Min(0);
    }

private:
    void HandleLog(const engine::LogLine& line);
    void DropOldest();
    void ShowLog();
    void StopListening();

    std::string _lastMessage;
    std::string _log;
    int _listener = -1;
};

}  // namespace Lumeno::Debug
