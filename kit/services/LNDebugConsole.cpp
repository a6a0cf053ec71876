#include "kit/services/LNDebugConsole.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Debug {

LNDebugConsole::~LNDebugConsole() {
    StopListening();
}

void LNDebugConsole::Init() {
    if (_listener >= 0) return;
    // A main-thread listener: the repeat check and the text never see another thread.
    _listener = engine::Log::AddListener([this](const engine::LogLine& line) { HandleLog(line); });
}

void LNDebugConsole::OnDestroy() {
    StopListening();
}

void LNDebugConsole::StopListening() {
    if (_listener < 0) return;
    engine::Log::RemoveListener(_listener);
    _listener = -1;
}

void LNDebugConsole::HandleLog(const engine::LogLine& line) {
    if (line.text == _lastMessage) return;
    _lastMessage = line.text;
    // The line's own colour markup is dropped so that the console's colours do not nest.
    const std::string message = engine::Log::StripMarkup(line.text);
    switch (line.level) {
        case engine::LogLevel::Error:
            AddMessage(std::string(ERROR_PREFIX) + message + std::string(COLOR_SUFFIX));
            break;
        case engine::LogLevel::Warning:
            AddMessage(std::string(WARNING_PREFIX) + message + std::string(COLOR_SUFFIX));
            break;
        default:
            AddMessage(message);
            break;
    }
}

void LNDebugConsole::AddMessage(std::string_view text) {
    _log.append(text);
    _log.push_back('\n');
    DropOldest();
    ShowLog();
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(0.0f);
}

void LNDebugConsole::Clear() {
    _log.clear();
    ShowLog();
}

void LNDebugConsole::DropOldest() {
    const std::size_t limit = static_cast<std::size_t>(std::max(MaxLogSize, 0));
    if (_log.size() <= limit) return;
    const std::size_t excess = _log.size() - limit;
    // Whole lines go first; a single line longer than the limit keeps its end.
    std::size_t cut = _log.find('\n', excess == 0 ? 0 : excess - 1);
    if (cut == std::string::npos || cut + 1 == _log.size()) {
        cut = excess;
        while (cut < _log.size() && (static_cast<unsigned char>(_log[cut]) & 0xC0) == 0x80) ++cut;
    } else {
        ++cut;
    }
    _log.erase(0, cut);
}

void LNDebugConsole::ShowLog() {
    if (_text) _text->SetText(_log);
}

REGISTER_COMPONENT(LNDebugConsole);

}  // namespace Lumeno::Debug
