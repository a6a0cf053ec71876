// The interstitial format: a full-screen ad between two moments of play. It
// turns the unit base's handlers into the format's analytics ad events, hub
// notifications and the caller's result (true at the display, false when the
// ad cannot be displayed).
#pragma once

#include <string>

#include "kit/ads/LNMediationAdAbstract.h"

namespace Lumeno::Mediation {

class LNMediationAdInterstitialAbstract : public LNMediationAdAbstract {
public:
    static constexpr const char* EVENT_SHOW_THREW = "InterstitialShowException";

    MediationAdType adType() const override { return MediationAdType::Interstitial; }

protected:
    // The network's show call; it may throw.
    virtual void ShowAd(const std::string& placementName) = 0;

    void ShowImpl() override;
    void HideImpl() override {}
    void TriggerLoadedEventImpl() override;
    void TriggerLoadFailedEventImpl() override;
    void TriggerDisplayedEventImpl() override;
    void RaiseDisplayFailed(const MediationAdInfo& info) override;
    void TriggerClickedEventImpl() override;
    void TriggerClosedEventImpl() override;
    void TriggerImpressionEventImpl() override;
};

}  // namespace Lumeno::Mediation
