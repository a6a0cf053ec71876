// The MREC format: a medium rectangle in the centre of the screen, put up on
// request and taken down on request. A show puts the view up at once; the
// display is reported when the view holds an ad, at the show or at the load
// that fills it.
#pragma once

#include "kit/ads/LNMediationAdFormatAbstract.h"

namespace Lumeno::Mediation {

class LNMediationAdMrecAbstract : public LNMediationAdFormatAbstract {
public:
    MediationAdType adType() const override { return MediationAdType::MREC; }
    bool IsReady() const override;

protected:
    // The network's calls.
    virtual void HideAd() = 0;
    virtual void ShowAd() = 0;

    const FormatEvents& Events() const override;
    bool ShowsWhileLoading() const override { return true; }
    void ShowImpl() override;
    void HideImpl() override;
    void TriggerLoadedEventImpl() override;
    void TriggerLoadFailedEventImpl() override;
    void TriggerDisplayedEventImpl() override;

private:
    void ReportDisplay();

    bool _isMrecLoaded = false;
    bool _showMrecAsked = false;
    bool _isMrecShowing = false;
};

}  // namespace Lumeno::Mediation
