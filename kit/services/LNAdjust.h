// The attribution provider, over the attribution service's client kit: starts
// the kit with the consent flags, reports retention on days 1, 3, 5 and 7,
// counts the run's rewarded views for milestone events, and turns ad
// impressions into revenue records, batched and scaled as remote
// configuration says.
#pragma once

#include <string>
#include <string_view>

#include "kit/ads/MediationAdInfo.h"
#include "kit/core/LNModuleChild.h"
#include "kit/core/ModuleCallbacks.h"
#include "kit/services/LNAdjustSettings.h"
#include "kit/services/MediationImpressions.h"

namespace Lumeno::MMP {

// Hangs below LNMMPManager, whose Initialization event starts it, and reads its tokens from
// LNAdjustSettings. Remote values, impressions and attribution changes reach it as callbacks, each
// with a private handler behind it. The batch fields change only in RevenueStep, and the rewarded
// count is mirrored in a preference, so a change to either must keep its pair in step.
class LNAdjust final : public Core::LNModuleChild<LNAdjust, Core::ModuleCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "Adjust";
    static constexpr std::string_view RC_ENABLED = "AdjustEnabled";
    static constexpr std::string_view RC_SANDBOX = "AdjustSandbox";
    static constexpr std::string_view RC_REV_EVENT_FREQ = "RevenueEventFrequency";
    static constexpr std::string_view RC_REV_AMOUNT_MULT = "RevenueAmountMultiplier";
    static constexpr std::string_view RC_REV_AMOUNT_INCR = "RevenueAmountIncrementer";
    // These names are the keys of values kept between runs; under a changed key, what earlier runs
    // saved is no longer found.
    static constexpr std::string_view PREF_PLAYTIME = "playtime";
    static constexpr std::string_view PREF_SESSIONS = "nbSession";
    static constexpr std::string_view PREF_REWARDED_VIEWS = "nbRV";
    static constexpr std::string_view PREF_SESSION_LENGTH = "sessionLenght";
    static constexpr std::string_view CURRENCY = "USD";
    static constexpr std::string_view REVENUE_SOURCE = "applovin_max_sdk";
    static constexpr std::string_view PLACEHOLDER = "batched";
    static constexpr std::string_view SESSION_KEY_AB_TEST = "ABTest";
    static constexpr std::string_view NO_AB_TEST = "none";
    static constexpr std::string_view ATTRIBUTION_EVENT_PREFIX = "Attribution_";

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

    // What the current revenue batch holds.
    int BatchImpressions() const { return _batchImpressions; }
    // The unscaled sum: multiplier and increment are applied only when the record is built.
    double BatchRevenue() const { return _batchRevenue; }

    // Also the handler of the impression subscription, so a direct call for an ad already reported
    // there would count it twice.
    void Impression(Analytics::ImpressionFormat format, const Mediation::MediationAdInfo& adInfo);

protected:
    Core::ILNModuleParent* Parent() const override;
    const Core::ILNModuleSettings& Settings() const override { return LNAdjustSettings::settings(); }
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }
    void InitializeCallbacks() override;
    void InitializeModule() override;
    void ClearInitialization() override;

private:
    // Sets the three revenue fields together; an open batch is kept and closes under the new
    // values.
    void ReadRemoteValues();
    void UpdateSavedCounters();
    void SendRetention();
    void CountRewardedView();
    void RevenueStep(const Mediation::MediationAdInfo& adInfo);
    void AttributionChanged(const std::string& network);
    static void TrackToken(const std::string& token);
    static void TrackZeroRevenue(const std::string& token);

    // Both day counts are taken once, at start, so a run that passes midnight keeps its values.
    int _daysSinceFirstConnection = 0;
    int _daysSinceLastConnection = 0;
    int _sessionsToday = 0;
    // A copy of the stored count, recomputed from the preference at each rewarded view.
    int _rewardedViews = 0;
    // Counts impressions of all formats and is cleared together with _batchRevenue, so that sum
    // and count describe the same ads.
    int _batchImpressions = 0;
    double _batchRevenue = 0.0;
    // Zero means not yet read: RevenueStep then adds to the batch but sends nothing.
    int _revenueFrequency = 0;
    double _revenueMultiplier = 0.0;
    double _revenueIncrement = 0.0;
    // The first belongs to the manager's hub, the second to remote configuration's; a subscription
    // has to be returned to the event that issued it.
    engine::Subscription _start, _remoteValues;
    Analytics::MediationImpressions _impressions;
};

}  // namespace Lumeno::MMP
