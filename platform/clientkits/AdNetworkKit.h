// Stand-in for the ad network's client kit. It keeps the calls the kit makes
// (start with a key, consent, per-format load, readiness, show, the banner and
// MREC views, the mediation debugger) and its notifications, which it queues
// and delivers on the main thread after the frame's update. Each ad unit
// behaves as the settings asset (or a test's script) says. A shown full-screen
// ad stays up for its configured unscaled time, then closes by itself.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clientkits/AdNetworkFacts.h"
#include "platform/clientkits/AdNetworkKitSettings.h"
#include "platform/clientkits/AdNetworkViews.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

namespace clientkits {

enum class AdNetworkFormat { Interstitial, Rewarded, AppOpen };

// What a call that the kit refuses outright throws.
class AdNetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AdNetworkKit final : public engine::EngineSystem {
public:
    static constexpr std::string_view VERSION = "12.4.0-standin";

    struct FormatEvents {
        engine::Event<const AdNotice&> OnAdLoaded;
        engine::Event<const AdErrorNotice&> OnAdLoadFailed;
        engine::Event<const AdNotice&> OnAdDisplayed;
        engine::Event<const AdErrorNotice&> OnAdDisplayFailed;
        engine::Event<const AdNotice&> OnAdClicked;
        engine::Event<const AdNotice&> OnAdRevenuePaid;
        engine::Event<const RewardNotice&> OnAdReceivedReward;
        engine::Event<const AdNotice&> OnAdHidden;
    };
    struct ViewEvents {
        engine::Event<const AdNotice&> OnAdLoaded;
        engine::Event<const AdErrorNotice&> OnAdLoadFailed;
        engine::Event<const AdNotice&> OnAdClicked;
        engine::Event<const AdNotice&> OnAdRevenuePaid;
    };

    // The kit of the running engine.
    static AdNetworkKit& Get();

    FormatEvents Interstitial;
    FormatEvents Rewarded;
    FormatEvents AppOpen;
    ViewEvents Banner;
    ViewEvents MRec;
    engine::Event<bool> OnSdkInitialized;
    // Revenue of the formats this game does not show; nothing raises them here.
    engine::Event<const AdNotice&> OnRewardedInterstitialRevenuePaid;
    engine::Event<const AdNotice&> OnCrossPromoRevenuePaid;

    void SetSdkKey(std::string key) { _sdkKey = std::move(key); }
    void InitializeSdk();
    bool IsInitialized() const { return _initialized; }
    void SetHasUserConsent(bool consent) { _hasUserConsent = consent; }
    void SetIsAgeRestrictedUser(bool restricted) { _ageRestricted = restricted; }
    void SetDoNotSell(bool doNotSell) { _doNotSell = doNotSell; }
    void SetUserId(std::string userId) { _userId = std::move(userId); }
    bool HasUserConsent() const { return _hasUserConsent; }
    bool IsAgeRestrictedUser() const { return _ageRestricted; }
    bool DoNotSell() const { return _doNotSell; }
    const std::string& UserId() const { return _userId; }

    // Throws AdNetworkError for a unit scripted to throw.
    void Load(AdNetworkFormat format, std::string_view unitId);
    bool IsReady(AdNetworkFormat format, std::string_view unitId) const;
    // Throws AdNetworkError for a unit scripted to throw.
    void Show(AdNetworkFormat format, std::string_view unitId, std::string_view placement);
    // Closes the ad on screen now, as the player's close button does.
    void CloseShownAd();
    bool IsShowingAd() const { return _shown.has_value(); }
    // Unscaled seconds left before the ad on screen closes by itself; negative when it never does.
    float ShownSecondsLeft() const;

    // The banner and MREC views. A new view loads at once and then refreshes by itself; creating it
    // again loads it again.
    void CreateView(AdViewFormat format, std::string_view unitId, AdViewPosition position);
    void SetViewBackgroundColor(AdViewFormat format, std::string_view unitId, engine::Color color);
    void StopViewAutoRefresh(AdViewFormat format, std::string_view unitId);
    void LoadView(AdViewFormat format, std::string_view unitId);
    void StartViewAutoRefresh(AdViewFormat format, std::string_view unitId);
    void SetViewPlacement(AdViewFormat format, std::string_view unitId, std::string_view placement);
    void ShowView(AdViewFormat format, std::string_view unitId);
    void HideView(AdViewFormat format, std::string_view unitId);
    // Null until the view is created.
    const AdView* View(AdViewFormat format, std::string_view unitId) const {
        return _views.Find(format, unitId);
    }
    // Every view call in order, as "Call FORMAT unitId [argument]".
    const std::vector<std::string>& ViewCalls() const { return _viewCalls; }

    std::string Version() const { return std::string(VERSION); }
    std::vector<MediatedNetwork> MediatedNetworks() const;
    // Writes the kit's state to the log: started, consent, and each unit.
    void ShowMediationDebugger() const;

    // Tests and runs: the behaviour of one unit (or of all, with an empty id), replacing the settings'.
    void Script(AdUnitBehaviour behaviour);
    void UseSettings(const AdNetworkKitSettings& settings);

    void AfterUpdate(float) override;

private:
    struct UnitState {
        AdNetworkFormat format = AdNetworkFormat::Interstitial;
        bool loading = false;
        bool ready = false;
        int failuresDone = 0;
        AdFacts facts;
    };
    struct ShownAd {
        AdNetworkFormat format;
        std::string unitId;
        AdFacts facts;
        double closesAt;  // negative: never by itself
        bool rewards;
    };
    struct Pending {
        double dueAt;
        std::function<void()> deliver;
    };

    const AdUnitBehaviour& BehaviourOf(std::string_view unitId) const;
    FormatEvents& EventsOf(AdNetworkFormat format);
    AdFacts FactsFor(AdNetworkFormat format, std::string_view unitId, std::string_view placement) const;
    void Queue(double delaySeconds, std::function<void()> deliver);
    void Close();
    void ShowOverlay(AdNetworkFormat format);
    AdView& ExistingView(AdViewFormat format, std::string_view unitId, std::string_view call,
                         std::string_view argument = {});
    void StartViewLoad(AdView& view);
    void DeliverViewLoad(AdViewFormat format, const std::string& unitId, bool fills, float seconds);
    void PayViewRevenue(const AdView& view);
    ViewEvents& ViewEventsOf(AdViewFormat format) { return format == AdViewFormat::Banner ? Banner : MRec; }
    const std::string& ViewTemplate(AdViewFormat format) const;
    void UpdateOverlay();
    static double Now();

    AdNetworkKitSettings _settings;
    bool _settingsRead = false;
    std::string _sdkKey;
    bool _initialized = false;
    bool _initializing = false;
    bool _hasUserConsent = false;
    bool _ageRestricted = false;
    bool _doNotSell = false;
    std::string _userId;
    std::map<std::string, UnitState, std::less<>> _units;
    std::optional<ShownAd> _shown;
    std::vector<Pending> _pending;
    int _served = 0;
    engine::Handle<engine::GameObject> _overlay;
    AdNetworkViews _views;
    std::vector<std::string> _viewCalls;
};

}  // namespace clientkits
