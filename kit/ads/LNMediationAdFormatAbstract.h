// What the formats share: each notification becomes one analytics ad event
// of the format and, where the format has one, a hub event, raised on the
// network module's hub and then on the manager's.
#pragma once

#include <functional>
#include <string>

#include "kit/ads/LNMediationAdAbstract.h"
#include "kit/services/AnalyticsTypes.h"

namespace Lumeno::Mediation {

class LNMediationAdFormatAbstract : public LNMediationAdAbstract {
protected:
    using InfoEvent = MediationCallbacks::InfoEvent;

    // The format's analytics ad type and its hub events; null where the format raises none.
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

    // Runs the network's show call. One that throws is never passed on: it sends the design event
    // `threwEventId` and is answered as a display failure. False when it threw.
    bool ShowGuarded(const std::string& threwEventId, const std::function<void()>& show);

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
