// The cross-promotion manager: starts its providers once the GDPR module has
// completed, whatever its result, and carries the requests and the completion.
#pragma once

#include <string>
#include <string_view>

#include "kit/ads/CrosspromoCallbacks.h"
#include "kit/ads/GdprStartedManager.h"

namespace Lumeno::Crosspromo {

class LNCrosspromoManager final : public Ads::GdprStartedManager<LNCrosspromoManager, CrosspromoCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "CrossPromo";
    static constexpr std::string_view RC_ENABLED = "CrossPromoEnabled";

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

    void Play();
    void Close();
    // Called by the provider when its video ends.
    void Completed(bool success);

protected:
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }
};

}  // namespace Lumeno::Crosspromo
