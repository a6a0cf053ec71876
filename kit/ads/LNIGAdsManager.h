// The in-game ads manager: starts its providers once the GDPR module has
// completed, whatever its result.
#pragma once

#include <string>
#include <string_view>

#include "kit/ads/GdprStartedManager.h"
#include "kit/ads/InGameAdsCallbacks.h"

namespace Lumeno::InGameAds {

class LNIGAdsManager final : public Ads::GdprStartedManager<LNIGAdsManager, InGameAdsCallbacks> {
public:
    // Which in-game ad service is active: 0 none, 1 to 3 one of the three; also the module's name.
    static constexpr std::string_view RC_INGAMEADS = "InGameAds";
    static constexpr std::string_view RC_ENABLED = "InGameAdsEnabled";

    std::string ModuleName() const override { return std::string(RC_INGAMEADS); }

protected:
    void AddRemoteDefaults() override;
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }
};

}  // namespace Lumeno::InGameAds
