// What every ad unit shares: it joins the manager's list, decides when a load
// may start, retries failed loads with a doubling delay, optionally walks the
// units one after another, shows a loaded ad under a placement, keeps the
// loaded and the showing ad, reports load times, and funnels each network
// notification through one handler that hands it to the format.
//
// A show that cannot happen (no-ads, another ad of the format on screen,
// nothing loaded, the network's show throwing) is answered as a display
// failure, so the caller always hears one result.
#pragma once

#include <string>
#include <type_traits>

#include "kit/ads/IMediationAdUnit.h"
#include "kit/ads/IMediationNetwork.h"
#include "kit/ads/MediationAdInfo.h"
#include "platform/engine/Engine.h"

namespace Lumeno::Mediation {

class LNMediationManager;

class LNMediationAdAbstract : public engine::Component, public IMediationAdUnit {
public:
    static constexpr const char* EVENT_LOADING_TIME = "AdLoadingTime";
    static constexpr const char* EVENT_PARAM_UNIT_ID = "unitId";
    static constexpr const char* EVENT_PARAM_TIME = "time";
    static constexpr const char* EVENT_PARAM_LOAD_ITERATION = "loadIteration";
    static constexpr const char* EVENT_PARAM_TYPE = "type";
    static constexpr const char* EVENT_PARAM_NETWORK = "network";
    static constexpr const char* EVENT_PARAM_PLACEMENT = "placement";

    // A new unit of class U on its own run-long object, or null for an empty id.
    template <class U>
    static U* Initialize(const std::string& adId);

    const std::string& AdUnitId() const override { return _adId; }
    void SetAdUnitId(std::string id) override { _adId = std::move(id); }
    void Load() override;
    void Show(const std::string& placementName, AdResultCallback callback) override;
    void Hide() override;
    bool IsShowing() const override { return _isShowing; }

    // The network's notifications.
    void TriggerLoadedEvent(const MediationAdInfo& info);
    // A load the network may have started by itself (a view's refresh): when this unit asked for none,
    // its loading time is the network's own, `requestSeconds`.
    void TriggerViewLoadedEvent(const MediationAdInfo& info, float requestSeconds);
    void TriggerLoadFailedEvent();
    void TriggerDisplayedEvent(const MediationAdInfo& info);
    void TriggerDisplayFailedEvent();
    void TriggerClickedEvent();
    void TriggerClosedEvent();
    // The impression carries the revenue notification's facts under the showing placement.
    void TriggerImpressionEvent(const MediationAdInfo& info);

    void LoadNext();
    void LoadNextAdOfSameType();
    void ForceLoad(LNMediationAdAbstract& unit);
    bool isNextToBeLoaded() const;

    const MediationAdInfo& LoadedAdInfo() const { return _loadedAdInfo; }
    const MediationAdInfo& ShowingAdInfo() const { return _showingAdInfo; }
    int LoadRetryAttempt() const { return _loadRetryAttempt; }
    int AdIteration() const { return _adIteration; }
    bool IsLoading() const { return _isLoading; }

    void OnDestroy() override;

protected:
    virtual IMediationNetwork& MediationInstance() = 0;
    virtual void LoadImpl() = 0;
    virtual void ShowImpl() = 0;
    virtual void HideImpl() = 0;
    virtual void TriggerLoadedEventImpl() = 0;
    virtual void TriggerLoadFailedEventImpl() = 0;
    virtual void TriggerDisplayedEventImpl() = 0;
    // The format's report of a show that failed: its analytics ad event and hub events.
    virtual void RaiseDisplayFailed(const MediationAdInfo& info) = 0;
    virtual void TriggerClickedEventImpl() = 0;
    virtual void TriggerClosedEventImpl() = 0;
    virtual void TriggerImpressionEventImpl() = 0;

    // A view format puts its view up while the ad is still loading; a full-screen one cannot.
    virtual bool ShowsWhileLoading() const { return false; }
    bool IsShowRequested() const { return _isShowRequested; }

    // The result of the show under way, once; later calls do nothing.
    void ReportResult(bool success);
    std::string Describe(const MediationAdInfo& info) const;
    static LNMediationManager& Manager();
    static MediationCallbacks& ManagerCallbacks();

    // Raises a notification on the network module's hub, then on the manager's.
    template <class... A>
    void RaiseOnBothHubs(engine::Event<A...> MediationCallbacks::*event,
                         const std::remove_cvref_t<A>&... args) {
        (MediationInstance().NetworkCallbacks().*event).Raise(args...);
        (ManagerCallbacks().*event).Raise(args...);
    }

    MediationAdInfo _loadedAdInfo;
    MediationAdInfo _showingAdInfo;
    MediationAdInfo _impressionAdInfo;
    AdResultCallback CurrentCallback;

private:
    void Register();
    void FailShow(const std::string& placementName, AdResultCallback callback, const std::string& why);
    void StartLoadFailureRecovery();
    void SendLoadingTimeEvent();
    engine::Routine WaitToReloadAd();
    engine::Routine LoadNextAfterSeconds();

    std::string _adId;
    int _loadRetryAttempt = 0;
    int _adIteration = 0;
    float _timeToLoad = 0.0f;
    bool _isLoading = false;
    bool _isShowing = false;
    bool _isShowRequested = false;
    bool _isFirstLoadRequested = false;
    engine::RoutineHandle _reloadRoutine;
    engine::RoutineHandle _loadNextRoutine;
};

template <class U>
U* LNMediationAdAbstract::Initialize(const std::string& adId) {
    if (adId.empty()) return nullptr;
    engine::Engine& world = engine::Engine::Current();
    engine::GameObject& object = world.CreateObject(engine::ShortTypeName(typeid(U)));
    world.DontDestroyOnLoad(object);
    U& unit = object.AddComponent<U>();
    unit.SetAdUnitId(adId);
    unit.Register();
    return &unit;
}

}  // namespace Lumeno::Mediation
