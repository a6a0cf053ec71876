// The kit's shared state, read through the root module.
#pragma once

#include "kit/core/ModuleCallbacks.h"

namespace Lumeno::Core {

class LumenoSDK {
public:
    // The root's hub: its Initialization starts the whole chain, its OnInitialized reports the root's
    // completion.
    static ModuleCallbacks& Callbacks();
    static bool IsInitialized();
    static bool IsNoAds();
    static void RemoveAds();
    static bool IsFirstConnection();
    static int DaysSinceFirstCo();
    static int DaysSinceLastCo();
};

}  // namespace Lumeno::Core
