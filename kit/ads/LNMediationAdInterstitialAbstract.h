// The interstitial format: a full-screen ad between two moments of play. The
// caller's result is true at the display and false when the ad cannot be
// displayed.
#pragma once

#include <string>

#include "kit/ads/LNMediationAdFormatAbstract.h"

namespace Lumeno::Mediation {

class LNMediationAdInterstitialAbstract : public LNMediationAdFormatAbstract {
public:
    static constexpr const char* EVENT_SHOW_THREW = "InterstitialShowException";

    MediationAdType adType() const override { return MediationAdType::Interstitial; }

protected:
    // The network's show call; it may throw.
    virtual void ShowAd(const std::string& placementName) = 0;

    const FormatEvents& Events() const override;
    void ShowImpl() override;
    void TriggerDisplayedEventImpl() override;
};

}  // namespace Lumeno::Mediation
