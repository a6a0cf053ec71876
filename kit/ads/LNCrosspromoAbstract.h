// The base of a cross-promotion provider: hears the manager's play and close
// requests and the completion report, and logs how each video ended.
#pragma once

#include "kit/ads/LNAdsModuleChild.h"
#include "kit/ads/LNCrosspromoManager.h"

namespace Lumeno::Crosspromo {

template <class T>
class LNCrosspromoAbstract : public Ads::LNAdsModuleChild<T, CrosspromoCallbacks> {
protected:
    void InitializeCallbacks() override {
        auto& hub = LNCrosspromoManager::Instance().Callbacks();
        _initialization = hub.Initialization.Subscribe(*this, [this] { this->Initialize(); });
        _play = hub.OnPlay.Subscribe(*this, [this] { Play(); });
        _close = hub.OnClose.Subscribe(*this, [this] { Close(); });
        _completed = hub.OnCompleted.Subscribe(*this, [this](bool success) { Completed(success); });
        _logCompletion =
            hub.OnCompleted.Subscribe(*this, [this](bool success) { LogVideoCompletion(success); });
    }

    void ClearInitialization() override {
        auto& hub = LNCrosspromoManager::Instance().Callbacks();
        hub.Initialization.Unsubscribe(_initialization);
        hub.OnPlay.Unsubscribe(_play);
        hub.OnClose.Unsubscribe(_close);
        hub.OnCompleted.Unsubscribe(_completed);
        hub.OnCompleted.Unsubscribe(_logCompletion);
    }

    Core::ILNModuleParent* Parent() const override { return &LNCrosspromoManager::Instance(); }

    virtual void Close() = 0;
    // Hears the manager's OnCompleted. The provider reports its video's end with the manager's
    // Completed, never from here: that raises OnCompleted again, which calls this again, without end.
    virtual void Completed(bool success) = 0;
    virtual void Play() = 0;

private:
    void LogVideoCompletion(bool success) {
        if (success) {
            this->Log("Cross-promotion video watched to its end");
        } else {
            this->LogWarning("Cross-promotion video did not run to its end");
        }
    }

    engine::Subscription _initialization;
    engine::Subscription _play;
    engine::Subscription _close;
    engine::Subscription _completed;
    engine::Subscription _logCompletion;
};

}  // namespace Lumeno::Crosspromo
