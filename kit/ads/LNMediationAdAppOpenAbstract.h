// The app-open format: a full-screen ad shown by the unit itself when the
// first app-open ad of the run has loaded and whenever the application comes
// back from the background, if three remotely set conditions allow it: one
// chance in AppOpenFrequency (0: never), not during the very first run on the
// device, and at least AppOpenCoolDown seconds after the last interstitial.
#pragma once

#include <string_view>

#include "kit/ads/LNMediationAdFormatAbstract.h"
#include "platform/engine/Event.h"

namespace Lumeno::Mediation {

class LNMediationAdAppOpenAbstract : public LNMediationAdFormatAbstract {
public:
    static constexpr std::string_view PP_APPOPEN_FREQ = "AppOpenFrequency";
    static constexpr std::string_view PP_APPOPEN_CD = "AppOpenCoolDown";
    static constexpr std::string_view RC_APPOPEN_FREQ = "AppOpenFrequency";
    static constexpr std::string_view RC_APPOPEN_CD = "AppOpenCoolDown";

    MediationAdType adType() const override { return MediationAdType::AppOpen; }
    void InitializeCallbacks() final;

    // Reads both values anew; the next frequency check passes.
    void InitializePlayerPref();
    bool AppOpenFrequencyCondition();
    bool AppOpenFirstDayCondition() const;
    bool AppOpenCoolDownCondition() const;
    void ShowFirstTime(const MediationAdInfo& info);

    void OnApplicationPause(bool paused) override;

    int AppOpenCoolDown = 0;
    int AppOpenFrequency = 0;

protected:
    // The network's show call; it may throw.
    virtual void ShowAd() = 0;
    // Binds the unit to the network's app-open notifications.
    virtual void InitializeCallbacksImpl() = 0;

    const FormatEvents& Events() const override;
    void ShowImpl() override;
    void TriggerDisplayedEventImpl() override;

private:
    // A show that cannot happen: the caller hears false and whatever paused for it resumes.
    void RefuseShow(std::string_view why);

    int _lastAdIteration = 0;
    engine::Subscription _firstLoadSubscription;
};

}  // namespace Lumeno::Mediation
