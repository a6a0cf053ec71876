// The banner format: a strip at the bottom centre that stays on screen until
// it is hidden. A show that comes before a banner has loaded waits for the
// next banner that loads; the network refreshes the banner by itself, and
// each refresh counts as a load. A banner request has no result callback.
#pragma once

#include "kit/ads/LNMediationAdFormatAbstract.h"

namespace Lumeno::Mediation {

class LNMediationAdBannerAbstract : public LNMediationAdFormatAbstract {
public:
    MediationAdType adType() const override { return MediationAdType::Banner; }
    bool IsReady() const override;

    // Shows the banner once one has loaded; it hears every banner unit's load.
    void ShowOnceLoaded(const MediationAdInfo& info);

protected:
    // The network's calls.
    virtual void HideAd() = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAd() = 0;

    const FormatEvents& Events() const override;
    bool ShowsWhileLoading() const override { return true; }
    void LoadImpl() override;
    void ShowImpl() override;
    void HideImpl() override;
    void TriggerLoadedEventImpl() override;
    void TriggerLoadFailedEventImpl() override;
    void RaiseDisplayFailed(const MediationAdInfo&) override {}  // a banner has no display failure

private:
    void WaitForLoad();
    void StopWaitingForLoad();

    bool _isBannerLoaded = false;
    bool _showBannerAsked = false;
    bool _isBannerShowing = false;
};

}  // namespace Lumeno::Mediation
