// A GDPR provider whose consent windows are templates of this game: it shows
// the one that remote configuration selects.
#pragma once

#include <vector>

#include "kit/services/ConsentWindowTemplates.h"
#include "kit/services/LNGDPRDisplayAbstract.h"
#include "kit/services/LNGdprAbstract.h"
#include "platform/engine/GameObject.h"

namespace Lumeno::Consent {

template <class T>
class LNCustomGDPRAbstract : public LNGdprAbstract<T> {
public:
    std::vector<engine::Prefab> gdprWindows;

    // Null until ShowGDPR has created a window.
    LNGDPRDisplayAbstract* CurrentWindow() const { return _currentGdpr.Get(); }

protected:
    void ShowGDPR() override {
        const int value = RemoteConfig::LNRemoteConfig::GetIntValue(LNGDPRManager::RC_GDPR_DISPLAY);
        const engine::Prefab* chosen = ChooseWindowTemplate(gdprWindows, value);
        LNGDPRDisplayAbstract* window =
            chosen ? InstantiateWindow(*chosen, this->gameObject().transform()) : nullptr;
        // Reached when no template was chosen and also when instantiating one gave no window.
        // GDPRAnswered is still called so that the step ends instead of waiting for an answer that
        // cannot come; the consent record is not touched here.
        if (!window) {
            this->LogError("No consent window template: consent cannot be asked in this run");
            this->GDPRAnswered();
            return;
        }
        _currentGdpr = engine::Handle<LNGDPRDisplayAbstract>(window);
        // Subscribed before the window is shown, so an answer raised during ShowGDPR is not
        // missed.
        window->OnValidated().Subscribe(*this, [this](const GDPRStatus& answer) { Validated(answer); });
        window->ShowGDPR();
    }

private:
    void Validated(const GDPRStatus& answer) {
        // The shared record is filled before the two calls below report the answer, so code that
        // reacts to them reads the new flags.
        GDPRStatus& status = LNAuthorizationTracking::GdprStatus();
        status.analytics = answer.analytics;
        status.targetedAdvertising = answer.targetedAdvertising;
        status.aboveAgeLimit = answer.aboveAgeLimit;
        LNGDPRManager::Instance().WindowAnswered();
        this->GDPRAnswered();
    }

    engine::Handle<LNGDPRDisplayAbstract> _currentGdpr;
};

}  // namespace Lumeno::Consent
