// The base of a tracking-permission provider: it starts with its manager,
// answers whether tracking is permitted and opens the platform's prompt on
// request.
#pragma once

#include "kit/core/LNDebugSettings.h"
#include "kit/core/LNModuleChild.h"
#include "kit/services/ConsentCallbacks.h"
#include "kit/services/LNATTManager.h"

namespace Lumeno::Consent {

template <class T>
class LNATTAbstract : public Core::LNModuleChild<T, ATTCallbacks> {
public:
    // This platform has no prompt: tracking is permitted at once.
    void Request() {
        this->Log("No tracking prompt on this platform: tracking is permitted");
        ATTAnswered(true);
    }

    void ATTAnswered(bool result) {
        LNATTManager::Instance().isATTCompliant = result;
        this->InitializationComplete(result);
    }

    void Show() {
        ShowATT();
        if (this->Callbacks().Show.HasSubscribers()) this->Callbacks().Show.Raise();
    }

protected:
    virtual void ShowATT() = 0;

    Core::ILNModuleParent* Parent() const override { return &LNATTManager::Instance(); }
    engine::Color LogColor() const override { return Core::LNDebugSettings::settings().ATT; }

    void InitializeCallbacks() override {
        this->InitWithoutTimer();
        _links.Subscribe(
            LNATTManager::Instance().Callbacks(), *this, [this] { this->Initialize(); }, [this] { Show(); });
    }

    void ClearInitialization() override { _links.Unsubscribe(LNATTManager::Instance().Callbacks()); }

    void InitializeModule() override { Request(); }

private:
    ProviderLinks<ATTCallbacks> _links;
};

}  // namespace Lumeno::Consent
