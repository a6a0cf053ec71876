// Stand-in for the ad network's client kit. It keeps the calls the kit makes
// (start with a key, consent, per-format load, readiness, show, the mediation
// debugger) and its notifications, which it queues and delivers on the main
// thread after the frame's update. Each ad unit behaves as the settings asset
// (or a test's script) says. A shown full-screen ad stays up for its
// configured unscaled time, then closes by itself.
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
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

namespace clientkits {

enum class AdNetworkFormat { Interstitial, Rewarded };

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

    // The kit of the running engine.
    static AdNetworkKit& Get();

    FormatEvents Interstitial;
    FormatEvents Rewarded;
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
};

}  // namespace clientkits
