#include "platform/device/Application.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
ApplicationInfo& Current() {
    static ApplicationInfo info;
    return info;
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

}  // namespace engine
