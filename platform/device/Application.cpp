/*
 * Holds the application facts and the requested frame rate as process-wide values, and forwards
 * quit and web address requests to the running engine and the system browser.
 */
#include "platform/device/Application.h"

#include "platform/device/SystemBrowser.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
// A refused address may hold anything; keep it to one readable log line.
std::string Printable(std::string_view text) {
    // Control bytes become '?', so a line break inside a refused address cannot start a second log
    // line; bytes from 0x80 up are kept.
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

ApplicationInfo& Current() {
    static ApplicationInfo info;
    return info;
}

int& TargetFrameRate() {
    static int framesPerSecond = -1;
    return framesPerSecond;
}
}  // namespace

const ApplicationInfo& Application::Info() { return Current(); }
void Application::SetInfo(ApplicationInfo info) { Current() = std::move(info); }

void Application::Quit() {
    if (Engine* e = Engine::TryCurrent()) {
        e->Quit();
    } else {
        Log::Warning("Application::Quit with no engine running");
    }
}

int Application::targetFrameRate() { return TargetFrameRate(); }
void Application::SetTargetFrameRate(int framesPerSecond) { TargetFrameRate() = framesPerSecond; }

bool Application::OpenURL(std::string_view url) {
    if (!SystemBrowser::IsWebUrl(url)) {
        Log::Warning("Not opening '" + Printable(url) + "': only http and https addresses are opened");
        return false;
    }
    Log::Info("Opening URL " + std::string(url));
    // With no browser available an accepted address still returns true, having only been logged;
    // false here means the start failed.
    return !SystemBrowser::Available() || SystemBrowser::Open(std::string(url));
}

}  // namespace engine
