/*
 * Extends the base clearing to the six life-cycle events; one left out would keep its subscribers.
 */
#include "kit/ads/InGameAdsCallbacks.h"

namespace Lumeno::InGameAds {

void InGameAdsCallbacks::Clear() {
    ModuleCallbacks::Clear();
    OnAdDisplayed.Clear();
    OnAdLoaded.Clear();
    OnAdRequestFailed.Clear();
    OnAdImpressionValidated.Clear();
    OnAdClicked.Clear();
    OnAdCompleted.Clear();
}

}  // namespace Lumeno::InGameAds
