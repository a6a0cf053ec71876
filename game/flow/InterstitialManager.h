// Decides whether an interstitial may show at a level change, asks mediation
// for one, freezes game time while it is up and runs the caller's
// continuation once when it closes, fails to display, or never answers.
// A run-long singleton.
#pragma once

#include <functional>

#include "kit/ads/MediationAdInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"

namespace game {

class InterstitialManager final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<InterstitialManager>& f);
    static InterstitialManager* Instance() { return s_instance.Get(); }

    engine::Event<> onShow;
    engine::Event<> onEnd;

    // An interstitial was ready once in this run and the cool-down is over.
    bool ShowReady() const;
    void ShowInterstitial(std::function<void()> continuation);
    // Restarts the cool-down.
    void UpdateWaitReload();
    void DeactivateInterstitial();
    bool Deactivated() const { return _deactivated; }
    bool IsShowing() const { return _showing; }
    void Init();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine WaitReady();
    engine::Routine WaitForAnswer();
    void InterstitialComplete(const Lumeno::Mediation::MediationAdInfo& info);
    void Resume();

    static inline engine::Handle<InterstitialManager> s_instance;

    float _reload = 30.0f;
    bool _isReady = false;
    bool _deactivated = false;
    bool _showing = false;
    float _nextAllowedTime = 0.0f;
    std::function<void()> _continuation;
    engine::RoutineHandle _answerWatch;
};

}  // namespace game
