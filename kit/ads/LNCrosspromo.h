// The static entry of cross-promotion: requests go to the manager's hub.
#pragma once

#include "kit/ads/CrosspromoCallbacks.h"

namespace Lumeno::Crosspromo {

class LNCrosspromo {
public:
    static void Play();
    static void Close();
    static CrosspromoCallbacks& Callbacks();
};

}  // namespace Lumeno::Crosspromo
