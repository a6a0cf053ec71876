// The in-game ads hub: a provider's ad life cycle, raised on the provider's own hub.
#pragma once

#include "kit/core/ModuleCallbacks.h"
#include "platform/engine/Event.h"

namespace Lumeno::InGameAds {

class InGameAdsCallbacks : public Core::ModuleCallbacks {
public:
    engine::Event<> OnAdDisplayed;
    engine::Event<> OnAdLoaded;
    engine::Event<> OnAdRequestFailed;
    engine::Event<> OnAdImpressionValidated;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdCompleted;

    void Clear() override;
};

}  // namespace Lumeno::InGameAds
