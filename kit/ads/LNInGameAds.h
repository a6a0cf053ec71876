// The static entry of in-game ads: the manager's hub.
#pragma once

#include "kit/ads/InGameAdsCallbacks.h"

namespace Lumeno::InGameAds {

class LNInGameAds {
public:
    static InGameAdsCallbacks& Callbacks();
};

}  // namespace Lumeno::InGameAds
