// Runs a callback the engine makes for no component in particular (an HTTP answer, a
// scene-loaded listener, a device reply): what escapes it is logged with what it was and ends
// only that call. Callbacks owned by a component go through Engine::Guarded, which names it.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"

namespace engine {

template <class F>
bool GuardedCall(std::string_view what, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Log::Error("Exception in " + std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + std::string(what) + ": unknown exception");
    }
    return false;
}

}  // namespace engine
