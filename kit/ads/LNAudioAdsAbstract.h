// The base of an audio-ads provider: hears the manager's requests, reports its
// ads' starts and completions to analytics and to both hubs, and stays deaf to
// requests when remote configuration selects another provider.
#pragma once

#include <string>
#include <string_view>

#include "kit/ads/LNAdsModuleChild.h"
#include "kit/ads/LNAudioAdsManager.h"
#include "kit/core/LumenoSDK.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNRemoteConfig.h"

namespace Lumeno::AudioAds {

// A derived provider supplies ConfigValue, Init and the three playback methods, and calls the four
// protected report methods as its ads start and complete.
template <class T>
class LNAudioAdsAbstract : public Ads::LNAdsModuleChild<T, AudioAdsCallbacks> {
public:
    static constexpr std::string_view EVENT_ID_PLAY_REQUESTED = "AudioAdPlayRequested";
    static constexpr std::string_view EVENT_ID_AD_STARTED = "AudioAdStarted";
    static constexpr std::string_view EVENT_ID_AD_COMPLETED = "AudioAdCompleted";
    static constexpr std::string_view EVENT_PARAM_TYPE = "type";
    static constexpr std::string_view EVENT_PARAM_MODULE = "module";
    static constexpr std::string_view EVENT_SKIPPABLE = "Skippable";
    static constexpr std::string_view EVENT_REWARDED = "Rewarded";

    // A refused request ends here: the provider is not asked to play, so no start or completion
    // follows.
    void PlayRewarded(bool useImage) {
        if (!Requested(EVENT_REWARDED)) return;
        PlayRewardedAd(useImage);
    }
    void PlaySkippable(SkippableRequest request) {
        if (!Requested(EVENT_SKIPPABLE)) return;
        PlaySkippableAd(request.useImage, request.skipCountdown);
    }
    // Unlike the play requests, this does not ask about no-ads, so an ad that is already playing
    // can still be stopped after the player has bought no ads.
    void StopAd() {
        this->Log("Stop requested");
        StopPlayingAd();
    }

protected:
    // The value of "AudioAds" that selects this provider.
    virtual int ConfigValue() const = 0;
    virtual void PlaySkippableAd(bool useImage, float skipCountdown) = 0;
    virtual void PlayRewardedAd(bool useImage) = 0;
    // The provider's own start; it ends with InitializationComplete.
    virtual void Init() = 0;
    virtual void StopPlayingAd() = 0;

    // This and the next three methods only choose the event id, the ad type and the hub event;
    // Report does the work for them all.
    void RewardedPlayed() {
        Report(EVENT_ID_AD_STARTED, EVENT_REWARDED, &AudioAdsCallbacks::OnRewardedStarted);
    }
    void RewardedCompleted() {
        Report(EVENT_ID_AD_COMPLETED, EVENT_REWARDED, &AudioAdsCallbacks::OnRewardedCompleted);
    }
    void SkippablePlayed() {
        Report(EVENT_ID_AD_STARTED, EVENT_SKIPPABLE, &AudioAdsCallbacks::OnSkippableStarted);
    }
    void SkippableCompleted() {
        Report(EVENT_ID_AD_COMPLETED, EVENT_SKIPPABLE, &AudioAdsCallbacks::OnSkippableCompleted);
    }

    // The play and stop events are connected together with Initialization, so the playback methods
    // of a provider can be called before its Init has run. Each handle is kept for
    // ClearInitialization.
    void InitializeCallbacks() override {
        auto& hub = Manager().Callbacks();
        _initialization = hub.Initialization.Subscribe(*this, [this] { this->Initialize(); });
        _playSkippable =
            hub.OnPlaySkippable.Subscribe(*this, [this](SkippableRequest r) { PlaySkippable(r); });
        _playRewarded =
            hub.OnPlayRewarded.Subscribe(*this, [this](bool useImage) { PlayRewarded(useImage); });
        _stopAd = hub.StopAd.Subscribe(*this, [this] { StopAd(); });
    }

    // With AudioAds at 0, the provider whose ConfigValue is 0 runs Init, while one whose value is
    // 1 logs a warning and gives up its subscriptions.
    void InitializeModule() override {
        const int selected = RemoteConfig::LNRemoteConfig::GetIntValue(LNAudioAdsManager::RC_AUDIOADS);
        if (selected == ConfigValue()) {
            Init();
            return;
        }
        this->LogWarning("AudioAds is " + std::to_string(selected) + ": " + this->ModuleName() +
                         " is not the selected provider");
        // Unsubscribing comes before the completion, so this provider no longer hears requests by
        // the time it reports itself done.
        ClearInitialization();
        // Init, which would have ended with this call, is skipped on this path, so the completion
        // has to be reported here.
        this->InitializationComplete(true);
    }

    // Ends the Initialization subscription as well as the requests, so a later raise of it does
    // not start an unselected provider again.
    void ClearInitialization() override {
        auto& hub = Manager().Callbacks();
        hub.Initialization.Unsubscribe(_initialization);
        hub.OnPlaySkippable.Unsubscribe(_playSkippable);
        hub.OnPlayRewarded.Unsubscribe(_playRewarded);
        hub.StopAd.Unsubscribe(_stopAd);
    }

    Core::ILNModuleParent* Parent() const override { return &Manager(); }

private:
    static LNAudioAdsManager& Manager() { return LNAudioAdsManager::Instance(); }

    // Whether a play request may go on; it is logged and sent to analytics when it may.
    bool Requested(std::string_view type) {
        // Asked again for each request, because the player may buy no ads after the provider has
        // started.
        if (Core::LumenoSDK::IsNoAds()) {
            this->LogWarning("No ads: the " + std::string(type) + " audio ad is not played");
            return false;
        }
        this->Log("Play requested: " + std::string(type));
        SendEvent(EVENT_ID_PLAY_REQUESTED, type);
        return true;
    }

    // The member pointer names one event that is raised on two hubs: first the provider's own,
    // then the manager's, where listeners of LNAudioAds::Callbacks hear it. The log line and the
    // analytics event go out before either raise.
    void Report(std::string_view eventId, std::string_view type, engine::Event<> AudioAdsCallbacks::*event) {
        this->Log(std::string(eventId) + " " + std::string(type));
        SendEvent(eventId, type);
        (this->Callbacks().*event).Raise();
        (Manager().Callbacks().*event).Raise();
    }

    // The event id is built from the event's name and the module's name, and the kind of ad
    // travels as a parameter: a rewarded start gives AudioAdStarted with the module name, and type
    // set to Rewarded.
    void SendEvent(std::string_view eventId, std::string_view type) {
        Analytics::LNAnalytics::NewDesignEvent(
            Analytics::LNAnalytics::CreateEventId({eventId, this->ModuleName()}),
            {{std::string(EVENT_PARAM_TYPE), std::string(type)}}, 0.0f);
    }

    // Handles on the manager's hub, not on the provider's own; InitializeCallbacks fills them and
    // ClearInitialization gives them back.
    engine::Subscription _initialization;
    engine::Subscription _playSkippable;
    engine::Subscription _playRewarded;
    engine::Subscription _stopAd;
};

}  // namespace Lumeno::AudioAds
