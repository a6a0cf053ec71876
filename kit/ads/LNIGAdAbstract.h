// The base of an in-game ads provider: reports its ad life cycle on its own
// hub, with the impression and the click also sent to analytics. A click
// raised on the manager's hub reaches every provider.
#pragma once

#include <string>
#include <string_view>

#include "kit/ads/LNAdsModuleChild.h"
#include "kit/ads/LNIGAdsManager.h"
#include "kit/services/LNAnalytics.h"

namespace Lumeno::InGameAds {

template <class T>
class LNIGAdAbstract : public Ads::LNAdsModuleChild<T, InGameAdsCallbacks> {
public:
    static constexpr std::string_view EVENT_ID_AD_IMPRESSION = "InGameAdImpression";
    static constexpr std::string_view EVENT_ID_AD_CLICKED = "InGameAdClicked";
    static constexpr std::string_view EVENT_PARAM_MODULE = "module";

    void AdDisplayed() { Report("Ad displayed", &InGameAdsCallbacks::OnAdDisplayed); }
    void AdLoaded() { Report("Ad loaded", &InGameAdsCallbacks::OnAdLoaded); }
    void AdRequestFailed() { Report("Ad request failed", &InGameAdsCallbacks::OnAdRequestFailed); }
    void AdCompleted() { Report("Ad completed", &InGameAdsCallbacks::OnAdCompleted); }
    void AdImpressionValidated() {
        Report("Ad impression validated", &InGameAdsCallbacks::OnAdImpressionValidated,
               EVENT_ID_AD_IMPRESSION);
    }
    void AdClicked() { Report("Ad clicked", &InGameAdsCallbacks::OnAdClicked, EVENT_ID_AD_CLICKED); }

protected:
    void InitializeCallbacks() override {
        auto& hub = LNIGAdsManager::Instance().Callbacks();
        _initialization = hub.Initialization.Subscribe(*this, [this] { this->Initialize(); });
        _clicked = hub.OnAdClicked.Subscribe(*this, [this] { AdClicked(); });
    }

    void ClearInitialization() override {
        auto& hub = LNIGAdsManager::Instance().Callbacks();
        hub.Initialization.Unsubscribe(_initialization);
        hub.OnAdClicked.Unsubscribe(_clicked);
    }

    Core::ILNModuleParent* Parent() const override { return &LNIGAdsManager::Instance(); }

private:
    // Logs the line, sends the analytics event when there is one, and raises the event on this provider's
    // hub.
    void Report(std::string_view line, engine::Event<> InGameAdsCallbacks::*event,
                std::string_view eventId = {}) {
        this->Log(line);
        if (!eventId.empty()) {
            Analytics::LNAnalytics::NewDesignEvent(
                std::string(eventId), {{std::string(EVENT_PARAM_MODULE), this->ModuleName()}}, 0.0f);
        }
        (this->Callbacks().*event).Raise();
    }

    engine::Subscription _initialization;
    engine::Subscription _clicked;
};

}  // namespace Lumeno::InGameAds
