// What the full-screen formats (interstitial and rewarded) share: each
// notification becomes one analytics ad event of the format and one hub
// event, raised on the network module's hub and then on the manager's.
#pragma once

#include "kit/ads/LNMediationAdAbstract.h"
#include "kit/services/AnalyticsTypes.h"

namespace Lumeno::Mediation {

class LNMediationAdFullscreenAbstract : public LNMediationAdAbstract {
protected:
    using InfoEvent = MediationCallbacks::InfoEvent;

    // The format's analytics ad type and its hub events.
    struct FormatEvents {
        Analytics::AdType adType;
        InfoEvent MediationCallbacks::*loaded;
        engine::Event<> MediationCallbacks::*loadFailed;
        InfoEvent MediationCallbacks::*displayed;
        InfoEvent MediationCallbacks::*displayFailed;
        InfoEvent MediationCallbacks::*clicked;
        InfoEvent MediationCallbacks::*closed;
        MediationCallbacks::ImpressionEvent MediationCallbacks::*impression;
    };

    virtual const FormatEvents& Events() const = 0;

    void HideImpl() override {}  // a full-screen ad closes itself
    void TriggerLoadedEventImpl() override;
    void TriggerLoadFailedEventImpl() override;
    void TriggerDisplayedEventImpl() override;
    void RaiseDisplayFailed(const MediationAdInfo& info) override;
    void TriggerClickedEventImpl() override;
    void TriggerClosedEventImpl() override;
    void TriggerImpressionEventImpl() override;
};

}  // namespace Lumeno::Mediation
