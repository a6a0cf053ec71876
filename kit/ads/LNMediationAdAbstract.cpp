/*
 * Runs the life of one ad unit, from joining the manager's list through loading, showing and
 * closing, to the next load. Load() filters requests and hands accepted ones to the format's
 * LoadImpl(); the network answers through the Trigger methods, which drop notifications for other
 * unit ids, update the state and then call the format's hook. Show() either passes to ShowImpl()
 * or answers with a failure. In load mode 1 the units take turns through the manager's shared
 * CurrentLoadingAdIndex, so one unit's result can start another unit's load. Failed loads are
 * retried by a timed routine.
 */
#include "kit/ads/LNMediationAdAbstract.h"

#include <cmath>
#include <exception>

#include "kit/ads/LNMediation.h"
#include "kit/ads/LNMediationManager.h"
#include "kit/core/DateFormat.h"
#include "kit/core/LNIdentity.h"
#include "kit/core/LumenoSDK.h"
#include "kit/core/ValueText.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/device/Culture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Lumeno::Mediation {

using Analytics::LNAnalytics;
using Core::LumenoSDK;
using RemoteConfig::LNRemoteConfig;

namespace {
constexpr const char* EVENT_REWARDED_NOT_READY = "RewardedNotReady";

int LoadMode() {
    return LNRemoteConfig::GetIntValue(LNMediation::RC_LOAD_MODE);
}
bool Matches(const MediationAdInfo& info, const std::string& id) {
    return info.AdUnitIdentifier == id;
}
}  // namespace

LNMediationManager& LNMediationAdAbstract::Manager() {
    return LNMediationManager::Instance();
}
MediationCallbacks& LNMediationAdAbstract::ManagerCallbacks() {
    return Manager().Callbacks();
}

void LNMediationAdAbstract::Register() {
    // The unit joins the list even when ads are removed, so it can still be found and asked to
    // show. It then refuses, since Show() and Load() make the same no-ads check.
    Manager().AddAdUnit(*this);
    if (LumenoSDK::IsNoAds()) {
        Manager().LogWarning("No ads: the " + std::string(ToString(adType())) + " unit " + _adId +
                             " is not bound to the network");
        return;
    }
    InitializeCallbacks();
}

void LNMediationAdAbstract::OnDestroy() {
    // Destruction can come when there is no engine or no manager any more. Both are looked up and
    // tested, and with either absent there is no list to leave.
    engine::Engine* world = engine::Engine::TryCurrent();
    if (!world) return;
    if (LNMediationManager* manager = world->FindObjectOfType<LNMediationManager>(true))
        manager->RemoveAdUnit(*this);
}

std::string LNMediationAdAbstract::Describe(const MediationAdInfo& info) const {
    return std::string(ToString(adType())) + " '" + info.Placement() + "' " + _adId;
}

bool LNMediationAdAbstract::isNextToBeLoaded() const {
    // Mode 0 lets every unit load at any time. Mode 1 lets a unit load when its position in the
    // list equals the shared index: with the index at 2, just the third unit passes. Any other
    // mode refuses all loads.
    const int mode = LoadMode();
    if (mode == 0) return true;
    if (mode == 1) return Manager().IndexOf(*this) == Manager().CurrentLoadingAdIndex;
    return false;
}

void LNMediationAdAbstract::Load() {
    if (LumenoSDK::IsNoAds()) {
        MediationInstance().NetworkLogWarning("No ads: " + std::string(ToString(adType())) + " load refused");
        return;
    }
    // Requests are counted before the checks below, so a refused one raises the iteration too.
    // _timeToLoad holds a clock reading from here until TriggerLoadedEvent() turns it into a
    // duration.
    _adIteration += 1;
    _timeToLoad = engine::Time::time();
    // A ready ad blocks a new load, except for the unit's very first accepted request, which goes
    // through even if the network already reports an ad.
    if (!isNextToBeLoaded() || _isLoading || (_isFirstLoadRequested && IsReady())) return;
    _isFirstLoadRequested = true;
    _isLoading = true;
    MediationInstance().NetworkLog("Loading " + std::string(ToString(adType())) + " " + _adId);
    _loadedAdInfo = MediationAdInfo();
    // TriggerLoadFailedEvent() receives no info and compares this id with the unit's own, so it
    // must be in place before LoadImpl() can fail.
    _loadedAdInfo.AdUnitIdentifier = _adId;
    try {
        LoadImpl();
        // In mode 1 the turn passes on after the delay even if the network has not answered this
        // load.
        if (LoadMode() == 1) _loadNextRoutine = StartRoutine(LoadNextAfterSeconds());
    } catch (const std::exception& e) {
        // A load that never started must not leave the unit loading for ever: it counts as failed.
        MediationInstance().NetworkLogError("Load of " + _adId + " threw: " + e.what());
        TriggerLoadFailedEvent();
    }
}

engine::Routine LNMediationAdAbstract::LoadNextAfterSeconds() {
    co_await engine::WaitSeconds(
        static_cast<float>(LNRemoteConfig::GetIntValue(LNMediation::RC_LOAD_NEXT_DELAY)));
    // The handle is cleared first because LoadNext() stops whatever routine it refers to, which
    // here would be the one now running.
    _loadNextRoutine = {};
    LoadNext();
}

void LNMediationAdAbstract::LoadNext() {
    if (LoadMode() != 1) return;
    // A result that arrives before the timer cancels it, so one load does not advance the turn
    // twice.
    if (_loadNextRoutine) {
        StopRoutine(_loadNextRoutine);
        _loadNextRoutine = {};
    }
    LNMediationManager& manager = Manager();
    if (manager.AllAdUnits.empty()) return;
    manager.CurrentLoadingAdIndex += 1;
    // The index wraps round: with three units, 2 becomes 3 and then 0.
    if (manager.CurrentLoadingAdIndex >= static_cast<int>(manager.AllAdUnits.size()))
        manager.CurrentLoadingAdIndex = 0;
    manager.AllAdUnits[manager.CurrentLoadingAdIndex]->Load();
}

void LNMediationAdAbstract::ForceLoad(LNMediationAdAbstract& unit) {
    // The turn is moved first, otherwise mode 1 would refuse the load. The other checks in Load()
    // still apply, so a unit that is loading or ready is left alone.
    Manager().CurrentLoadingAdIndex = Manager().IndexOf(unit);
    unit.Load();
}

void LNMediationAdAbstract::LoadNextAdOfSameType() {
    for (IMediationAdUnit* other : Manager().AllAdUnits) {
        // The search runs from the start of the list and takes the first other unit of the format.
        // This unit's own retry is scheduled only if there is none.
        if (other->adType() != adType() || other->AdUnitId() == _adId) continue;
        if (auto* unit = dynamic_cast<LNMediationAdAbstract*>(other)) {
            ForceLoad(*unit);
            return;
        }
    }
    StartLoadFailureRecovery();
}

void LNMediationAdAbstract::StartLoadFailureRecovery() {
    // A newer failure replaces a waiting retry, so at most one is pending per unit.
    if (_reloadRoutine) StopRoutine(_reloadRoutine);
    _reloadRoutine = StartRoutine(WaitToReloadAd());
}

engine::Routine LNMediationAdAbstract::WaitToReloadAd() {
    // The attempt is counted before the delay is computed, so failures in a row wait 2, 4 and 8
    // seconds. A successful load sets the count back to 0.
    _loadRetryAttempt += 1;
    const double delay = std::pow(2.0, _loadRetryAttempt);
    engine::Log::Info("Reloading " + _adId + " in " + Core::DoubleText(delay, engine::Culture::Invariant()) +
                      " s");
    co_await engine::WaitSeconds(static_cast<float>(delay));
    _reloadRoutine = {};
    Load();
}

void LNMediationAdAbstract::FailShow(const std::string& placementName, AdResultCallback callback,
                                     const std::string& why) {
    MediationInstance().NetworkLogWarning(std::string(ToString(adType())) + " at '" + placementName +
                                          "' cannot show: " + why);
    // The report uses a copy, so the refused placement does not stick to the loaded ad. The
    // callback is the one passed in; CurrentCallback may belong to a show still under way.
    MediationAdInfo info = _loadedAdInfo;
    info.AdUnitIdentifier = _adId;
    info.SetPlacement(placementName);
    RaiseDisplayFailed(info);
    if (callback) callback(false);
}

void LNMediationAdAbstract::Show(const std::string& placementName, AdResultCallback callback) {
    if (LumenoSDK::IsNoAds()) {
        FailShow(placementName, std::move(callback), "ads are removed");
        return;
    }
    // The request is remembered even if this show fails, and Hide() withdraws it.
    _isShowRequested = true;
    if (!IsReady() && !(_isLoading && ShowsWhileLoading())) {
        if (_isLoading) {
            FailShow(placementName, std::move(callback), "the ad is still loading");
            return;
        }
        if (adType() == MediationAdType::Rewarded)
            LNAnalytics::NewDesignEvent(EVENT_REWARDED_NOT_READY + placementName + "Requested", 0.0f);
        Load();
        FailShow(placementName, std::move(callback), "no ad is loaded; a load is started");
        return;
    }
    if (Manager().IsAdShowing(adType())) {
        FailShow(placementName, std::move(callback), "another ad of this format is on screen");
        return;
    }
    // Callback and showing info are stored before ShowImpl() because a format may refuse inside
    // it, and the refusal reports through both.
    CurrentCallback = std::move(callback);
    _showingAdInfo = _loadedAdInfo;
    _showingAdInfo.SetPlacement(placementName);
    _showingAdInfo.AdUnitIdentifier = _adId;
    MediationInstance().NetworkLog("Showing " + Describe(_showingAdInfo));
    ShowImpl();
}

void LNMediationAdAbstract::Hide() {
    _isShowRequested = false;
    HideImpl();
}

void LNMediationAdAbstract::ReportResult(bool success) {
    // The callback is taken out before it runs, so it may start another show, whose new callback
    // then is not overwritten.
    AdResultCallback callback = std::move(CurrentCallback);
    CurrentCallback = nullptr;
    if (callback) callback(success);
}

void LNMediationAdAbstract::TriggerLoadedEvent(const MediationAdInfo& info) {
    if (!Matches(info, _adId)) return;
    if (_reloadRoutine) {
        StopRoutine(_reloadRoutine);
        _reloadRoutine = {};
    }
    _loadedAdInfo = info;
    _loadedAdInfo.SetPlacement(MediationAdInfo::DEFAULT_PLACEMENT);
    _loadRetryAttempt = 0;
    _isLoading = false;
    _timeToLoad = engine::Time::time() - _timeToLoad;
    MediationInstance().NetworkLog("Loaded " + Describe(_loadedAdInfo));
    TriggerLoadedEventImpl();
    // The report must precede LoadNext(): with a single unit in the list, the turn comes back to
    // this one, and Load() would overwrite the measured time and raise the iteration.
    SendLoadingTimeEvent();
    LoadNext();
}

void LNMediationAdAbstract::TriggerViewLoadedEvent(const MediationAdInfo& info, float requestSeconds) {
    if (!Matches(info, _adId)) return;
    // The start is dated back so the subtraction in TriggerLoadedEvent() gives the network's
    // figure: at 100 s with a request of 1.5 s, the start becomes 98.5 and the result 1.5.
    if (!_isLoading) _timeToLoad = engine::Time::time() - requestSeconds;
    TriggerLoadedEvent(info);
}

void LNMediationAdAbstract::TriggerLoadFailedEvent() {
    if (!Matches(_loadedAdInfo, _adId)) return;
    // This is cleared before anything below can call Load() on this unit, which refuses while a
    // load is marked as running.
    _isLoading = false;
    LoadNext();
    if (LoadMode() == 1 && LNRemoteConfig::GetIntValue(LNMediation::RC_LOAD_SAME_TYPE) == 1) {
        LoadNextAdOfSameType();
    } else {
        StartLoadFailureRecovery();
    }
    MediationInstance().NetworkLogWarning("Load failed " + Describe(_loadedAdInfo));
    TriggerLoadFailedEventImpl();
}

void LNMediationAdAbstract::TriggerDisplayedEvent(const MediationAdInfo& info) {
    if (!Matches(info, _adId)) return;
    _isShowing = true;
    MediationInstance().NetworkLog("Displayed " + Describe(_showingAdInfo));
    TriggerDisplayedEventImpl();
}

void LNMediationAdAbstract::TriggerDisplayFailedEvent() {
    if (!Matches(_showingAdInfo, _adId)) return;
    _isShowing = false;
    // Reloading resets _loadedAdInfo but not _showingAdInfo, so the failure is still reported with
    // the facts of the failed show.
    Load();
    MediationInstance().NetworkLogWarning("Display failed " + Describe(_showingAdInfo));
    RaiseDisplayFailed(_showingAdInfo);
    ReportResult(false);
}

void LNMediationAdAbstract::TriggerClickedEvent() {
    if (!Matches(_showingAdInfo, _adId)) return;
    MediationInstance().NetworkLog("Clicked " + Describe(_showingAdInfo));
    TriggerClickedEventImpl();
}

void LNMediationAdAbstract::TriggerClosedEvent() {
    if (!Matches(_showingAdInfo, _adId)) return;
    _isShowing = false;
    CurrentCallback = nullptr;
    // The shown ad is used up, so this unit takes the turn for its replacement instead of waiting
    // for the walk to reach it.
    ForceLoad(*this);
    MediationInstance().NetworkLog("Closed " + Describe(_showingAdInfo));
    TriggerClosedEventImpl();
}

void LNMediationAdAbstract::TriggerImpressionEvent(const MediationAdInfo& info) {
    if (!Matches(info, _adId)) return;
    _impressionAdInfo = info;
    _impressionAdInfo.SetPlacement(_showingAdInfo.Placement());
    MediationInstance().NetworkLog("Impression " + Describe(_impressionAdInfo));
    TriggerImpressionEventImpl();
}

void LNMediationAdAbstract::SendLoadingTimeEvent() {
    const engine::Culture& culture = engine::Culture::Device();
    // The text form of the time goes into the unique id alone; the event parameters carry the
    // plain numbers.
    const std::string time = Core::FloatText(_timeToLoad, culture);
    const std::string iteration = std::to_string(_adIteration);
    const std::string uniqueId = Core::LNIdentity::CreateUniqueId(
        {Core::DateFormat::ForCulture(Core::DateFormat::Now(), culture), _loadedAdInfo.AdFormat,
         _loadedAdInfo.Placement(), _loadedAdInfo.NetworkName, _loadedAdInfo.AdUnitIdentifier, time,
         iteration});
    LNAnalytics::NewDesignEvent(
        LNAnalytics::CreateEventId({EVENT_LOADING_TIME, _loadedAdInfo.AdFormat, _loadedAdInfo.Placement(),
                                    _loadedAdInfo.NetworkName, uniqueId}),
        {{EVENT_PARAM_UNIT_ID, _loadedAdInfo.AdUnitIdentifier},
         {EVENT_PARAM_TIME, _timeToLoad},
         {EVENT_PARAM_LOAD_ITERATION, _adIteration}},
        0.0f);
}

}  // namespace Lumeno::Mediation
