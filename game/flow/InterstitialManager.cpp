/*
 * Runs each interstitial as one cycle with a single exit. ShowInterstitial stores the
 * continuation, stops game time and starts a watch routine; the closed event, a failed display or
 * the watch, whichever comes first, ends the cycle through Resume, and _showing turns the later
 * ones away. ShowInterstitial checks neither readiness nor cool-down, so callers ask ShowReady
 * first.
 */
#include "game/flow/InterstitialManager.h"

#include "game/flow/AdAnswerLimit.h"
#include "game/flow/PrefsKeys.h"
#include "game/flow/RunLongSingleton.h"
#include "kit/ads/LNMediation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/storage/Prefs.h"

namespace game {

using engine::Log;
using engine::Prefs;
using Lumeno::Mediation::LNMediation;
using Lumeno::Mediation::MediationAdInfo;

void InterstitialManager::DeclareFields(engine::Fields<InterstitialManager>& f) {
    f("_reload", &InterstitialManager::_reload).Min(0).Unit("s");
}

void InterstitialManager::Awake() {
    if (ClaimRunLongInstance(*this, s_instance, "InterstitialManager")) Init();
}

// The closed-event subscription belongs to this component and drops out with it.
void InterstitialManager::OnDestroy() {
    ReleaseRunLongInstance(*this, s_instance);
}

void InterstitialManager::Init() {
    // Only the presence of the key counts; its value is not read.
    _deactivated = Prefs::HasKey(PREFS_INTERSTITIALS_OFF);
    StartRoutine(WaitReady());
}

engine::Routine InterstitialManager::WaitReady() {
    co_await engine::WaitUntil([] { return LNMediation::IsInterstitialReady(); });
    _isReady = true;
    LNMediation::Callbacks().OnInterstitialClosed.Subscribe(
        *this, [this](const MediationAdInfo& info) { InterstitialComplete(info); });
}

bool InterstitialManager::ShowReady() const {
    return _isReady && engine::Time::time() >= _nextAllowedTime;
}

void InterstitialManager::UpdateWaitReload() {
    // Measured in game time: with a _reload of 30, a call at 100 s makes ShowReady refuse until
    // 130 s.
    _nextAllowedTime = engine::Time::time() + _reload;
}

void InterstitialManager::DeactivateInterstitial() {
    _deactivated = true;
    Prefs::SetInt(PREFS_INTERSTITIALS_OFF, 1);
    Prefs::Save();
}

void InterstitialManager::ShowInterstitial(std::function<void()> continuation) {
    _continuation = std::move(continuation);
    UpdateWaitReload();
    onShow.Raise();
    _showing = true;
    engine::Time::SetTimeScale(0.0f);
    _answerWatch = StartRoutine(WaitForAnswer());
    // A display failure resumes the game as a close does.
    LNMediation::ShowInterstitial(MediationAdInfo::DEFAULT_PLACEMENT, [this](bool displayed) {
        if (!displayed) Resume();
    });
}

engine::Routine InterstitialManager::WaitForAnswer() {
    // Unscaled, because the time scale is 0 while the ad is up and a wait in game time would not
    // end.
    co_await engine::WaitUnscaledSeconds(AD_ANSWER_LIMIT_SECONDS);
    // Cleared before Resume, which would otherwise stop the very routine it is being called from.
    _answerWatch = {};
    Log::Warning("The interstitial never closed; the game goes on");
    Resume();
}

void InterstitialManager::InterstitialComplete(const MediationAdInfo&) {
    Resume();
}

void InterstitialManager::Resume() {
    if (!_showing) return;  // an interstitial the game did not ask for, or one already answered
    _showing = false;
    if (_answerWatch) StopRoutine(_answerWatch);
    _answerWatch = {};
    engine::Time::SetTimeScale(1.0f);
    // Moved out before the call, so that a continuation that asks for another interstitial stores
    // its own without losing it here.
    auto continuation = std::move(_continuation);
    _continuation = nullptr;
    if (continuation) continuation();
    onEnd.Raise();
}

REGISTER_COMPONENT(InterstitialManager);

}  // namespace game
