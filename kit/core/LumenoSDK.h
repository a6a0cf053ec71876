// The kit's shared state, read through the root module.
#pragma once

#include "kit/core/ModuleCallbacks.h"
#include "platform/engine/Event.h"

namespace Lumeno::Core {

class LumenoSDK {
public:
    // The root's hub: its Initialization starts the whole chain, its OnInitialized reports the root's
    // completion.
    static ModuleCallbacks& Callbacks();
    static bool IsInitialized();
    static bool IsNoAds();
    static void RemoveAds();
    // Raised as ads are removed, before the flag is set, so that an ad on screen can be taken down.
    static engine::Event<>& OnRemovingAds();
    static bool IsFirstConnection();
    static int DaysSinceFirstCo();
    static int DaysSinceLastCo();
    // The live no-internet pop-up's latest check; true when there is none.
    static bool IsConnectedToInternet();
};

}  // namespace Lumeno::Core
