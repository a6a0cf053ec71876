#include "platform/engine/Log.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct ListenerEntry {
    int id;
    bool threaded;
    LogListener fn;
};

struct LogState {
    std::mutex mutex;
    std::vector<ListenerEntry> listeners;
    std::vector<LogLine> queue;
    int nextId = 1;
    std::atomic<LogLevel> level{LogLevel::Info};
    std::atomic<bool> console{true};
    std::thread::id mainThread = std::this_thread::get_id();
};

LogState& State() {
    static LogState state;
    return state;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int AddListenerEntry(bool threaded, LogListener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.push_back({s.nextId, threaded, std::move(listener)});
    return s.nextId++;
}

// Turns "<color=#RRGGBB>" markup into terminal colours, or strips it.
std::string RenderForConsole(std::string_view text, bool ansi) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 8, "<color=#") == 0) {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos && close - i >= 14) {
                if (ansi) {
                    int rgb[3];
                    bool ok = true;
                    for (int k = 0; k < 3; ++k) {
                        int hi = HexDigit(text[i + 8 + 2 * k]), lo = HexDigit(text[i + 9 + 2 * k]);
                        ok = ok && hi >= 0 && lo >= 0;
                        rgb[k] = hi * 16 + lo;
                    }
                    if (ok) out += "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" +
                                   std::to_string(rgb[2]) + "m";
                }
                i = close + 1;
                continue;
            }
        }
        if (text.compare(i, 8, "</color>") == 0) {
            if (ansi) out += "\x1b[0m";
            i += 8;
            continue;
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

void MarkMainThread() { State().mainThread = std::this_thread::get_id(); }
bool IsMainThread() { return State().mainThread == std::this_thread::get_id(); }

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }
void Log::SetConsole(bool on) { State().console = on; }

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: return "off";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (!Writes(level)) return;
    auto& s = State();
    LogLine line{level, std::string(text)};
    if (s.console) {
        static const bool ansi = isatty(fileno(stderr)) != 0;
        std::string shown = RenderForConsole(text, ansi);
        std::fprintf(stderr, "[%s] %s\n", LevelName(level).data(), shown.c_str());
    }
    std::vector<LogListener> direct;
    {
        std::lock_guard lock(s.mutex);
        bool main = IsMainThread();
        for (auto& l : s.listeners)
            if (l.threaded || main) direct.push_back(l.fn);
        if (!main) s.queue.push_back(line);
    }
    for (auto& fn : direct) fn(line);
}

int Log::AddListener(LogListener listener) { return AddListenerEntry(false, std::move(listener)); }

int Log::AddThreadedListener(LogListener listener) { return AddListenerEntry(true, std::move(listener)); }

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const ListenerEntry& e) { return e.id == id; });
}

void Log::DrainQueue() {
    auto& s = State();
    std::vector<LogLine> lines;
    std::vector<LogListener> mains;
    {
        std::lock_guard lock(s.mutex);
        // Every frame drains: a frame with nothing queued copies no listener.
        if (s.queue.empty()) return;
        lines.swap(s.queue);
        for (auto& l : s.listeners)
            if (!l.threaded) mains.push_back(l.fn);
    }
    for (auto& line : lines)
        for (auto& fn : mains) fn(line);
}

std::string Log::Colored(std::string_view text, Color color) {
    auto byte = [](float v) { return static_cast<int>(Clamp01(v) * 255.0f + 0.5f); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return "<color=#" + std::string(hex) + ">" + std::string(text) + "</color>";
}

std::string Log::StripMarkup(std::string_view text) { return RenderForConsole(text, false); }

}  // namespace engine
