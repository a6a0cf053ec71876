/*
 * Decides when an app-open ad appears and refuses it when another full-screen ad is up or the
 * conditions fail. InitializeCallbacks() registers the conditions and the triggers; the first load
 * and each return to the foreground call Show(), which reaches ShowImpl() once the shared checks
 * pass. The frequency counter is state that the condition itself changes, so evaluating it has an
 * effect.
 */
#include "kit/ads/LNMediationAdAppOpenAbstract.h"

#include "kit/ads/LNMediation.h"
#include "kit/ads/LNMediationManager.h"
#include "kit/core/LumenoSDK.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/storage/Prefs.h"

namespace Lumeno::Mediation {

using RemoteConfig::LNRemoteConfig;

namespace {
constexpr const char* EVENT_SHOW_THREW = "AppOpenShowException";
}

const LNMediationAdFormatAbstract::FormatEvents& LNMediationAdAppOpenAbstract::Events() const {
    using M = MediationCallbacks;
    // The entries are matched by position, so their order must follow the fields of FormatEvents.
    static const FormatEvents events{Analytics::AdType::AppOpen,     &M::OnAppOpenAdLoaded,
                                     &M::OnAppOpenAdFailedToLoad,    &M::OnAppOpenDisplayed,
                                     &M::OnAppOpenAdFailedToDisplay, &M::OnAppOpenAdClicked,
                                     &M::OnAppOpenAdClosed,          &M::OnAppOpenAdImpression};
    return events;
}

void LNMediationAdAppOpenAbstract::InitializeCallbacks() {
    // The defaults go in before InitializePlayerPref() reads the values. It runs again when remote
    // config has initialized, to pick up what that brought. A frequency of 0 means no app-open ad
    // passes.
    LNRemoteConfig::AddDefaultValue(RC_APPOPEN_FREQ, 0);
    LNRemoteConfig::AddDefaultValue(RC_APPOPEN_CD, 10);
    LNMediation::AddAppOpenCondition([this] { return AppOpenFrequencyCondition(); });
    LNMediation::AddAppOpenCondition([this] { return AppOpenFirstDayCondition(); });
    LNMediation::AddAppOpenCondition([this] { return AppOpenCoolDownCondition(); });
    InitializePlayerPref();
    LNRemoteConfig::Callbacks().OnInitialized.Subscribe(*this, [this](bool) { InitializePlayerPref(); });
    InitializeCallbacksImpl();
    // The first load does not wait for consent: it comes as soon as the network module has started.
    MediationInstance().NetworkCallbacks().OnInitialized.Subscribe(*this, [this](bool) { Load(); });
    _firstLoadSubscription = ManagerCallbacks().OnAppOpenAdLoaded.Subscribe(
        *this, [this](const MediationAdInfo& info) { ShowFirstTime(info); });
}

void LNMediationAdAppOpenAbstract::InitializePlayerPref() {
    AppOpenFrequency = LNRemoteConfig::GetIntValue(RC_APPOPEN_FREQ);
    AppOpenCoolDown = LNRemoteConfig::GetIntValue(RC_APPOPEN_CD);
    engine::Prefs::SetInt(PP_APPOPEN_FREQ, AppOpenFrequency);
    engine::Prefs::SetInt(PP_APPOPEN_CD, AppOpenCoolDown);
    // Starting one below the frequency makes the next check pass. With 3, the counter starts at 2,
    // so the checks give yes, no, no, yes.
    _lastAdIteration = AppOpenFrequency - 1;
}

bool LNMediationAdAppOpenAbstract::AppOpenFrequencyCondition() {
    if (AppOpenFrequency == 0) return false;
    const int next = _lastAdIteration + 1;
    if (next == AppOpenFrequency) {
        _lastAdIteration = 0;
        return true;
    }
    _lastAdIteration = next;
    return false;
}

bool LNMediationAdAppOpenAbstract::AppOpenFirstDayCondition() const {
    return !Core::LumenoSDK::IsFirstConnection();
}

bool LNMediationAdAppOpenAbstract::AppOpenCoolDownCondition() const {
    const float since = LNMediation::TimeSinceLastInterstitial();
    // The limit is inclusive: with a cool-down of 10, 9.9 seconds refuses and 10 passes. A reading
    // of exactly -1 passes whatever the cool-down.
    return since >= static_cast<float>(AppOpenCoolDown) || since == -1.0f;
}

void LNMediationAdAppOpenAbstract::ShowFirstTime(const MediationAdInfo&) {
    Show(LNMediationManager::DEFAULT_PLACEMENT_NAME, {});
    // The subscription ends whether or not the ad was shown, so this is a single attempt.
    ManagerCallbacks().OnAppOpenAdLoaded.Unsubscribe(_firstLoadSubscription);
}

void LNMediationAdAppOpenAbstract::OnApplicationPause(bool paused) {
    if (!paused) Show(LNMediationManager::DEFAULT_PLACEMENT_NAME, {});
}

void LNMediationAdAppOpenAbstract::RefuseShow(std::string_view why) {
    MediationInstance().NetworkLogWarning("App-open ad not shown: " + std::string(why));
    RaiseDisplayFailed(_showingAdInfo);
    ReportResult(false);
}

void LNMediationAdAppOpenAbstract::ShowImpl() {
    // This check comes before the conditions because asking them advances the frequency counter;
    // an ad blocked here does not use up a chance.
    if (Manager().IsAdShowing(MediationAdType::Interstitial) ||
        Manager().IsAdShowing(MediationAdType::Rewarded)) {
        RefuseShow("another full-screen ad is on screen");
        return;
    }
    if (!Manager().MatchAppOpenCondition()) {
        MediationInstance().NetworkLog("App-open ad not shown: its conditions are not met");
        // Unmet conditions are an ordinary outcome: the caller hears false, but no display failure
        // is raised.
        ReportResult(false);
        return;
    }
    ShowGuarded(EVENT_SHOW_THREW, [this] { ShowAd(); });
}

void LNMediationAdAppOpenAbstract::TriggerDisplayedEventImpl() {
    LNMediationAdFormatAbstract::TriggerDisplayedEventImpl();
    // Being displayed already counts as success for this format, and the caller hears it after the
    // display event has been handled.
    ReportResult(true);
}

}  // namespace Lumeno::Mediation
