/*
 * Carries the consent answer from one run to the next through the preferences. The saved answer is
 * read into _status while callbacks are set up, before the module starts. When the module
 * completes, an answered window is written back, and the consent in force is logged and sent as a
 * design event.
 */
#include "kit/services/LNGDPRManager.h"

#include "kit/core/LNDebugSettings.h"
#include "kit/core/ValueText.h"
#include "kit/services/LNATTManager.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/storage/Prefs.h"

namespace Lumeno::Consent {

void LNGDPRManager::ShowGDPR() {
    if (Callbacks().Show.HasSubscribers()) Callbacks().Show.Raise();
}

// A missing key counts as false, and so does a stored value other than 1.
bool LNGDPRManager::CheckSavedFlag(std::string_view key) {
    return engine::Prefs::HasKey(key) && engine::Prefs::GetInt(key) == 1;
}

void LNGDPRManager::SaveAnswerAfterGdpr(const GDPRStatus& status) {
    engine::Prefs::SetInt(PREF_ANSWERED, 1);
    // This key holds full acceptance only. A status with analytics on that is not fully accepted
    // is saved as answered 1, consent 0, analytics 1.
    engine::Prefs::SetInt(PREF_CONSENT, status.IsFullyAccepted() ? 1 : 0);
    engine::Prefs::SetInt(PREF_ANALYTICS, status.analytics ? 1 : 0);
}

// The analytics key may stay, because a restore stops at the cleared answered flag before reading
// it. _status and _alreadyAnswered keep their values for the current run.
void LNGDPRManager::ResetSavedAnswer() {
    engine::Prefs::SetInt(PREF_ANSWERED, 0);
    engine::Prefs::SetInt(PREF_CONSENT, 0);
}

void LNGDPRManager::RestoreSavedAnswer() {
    _alreadyAnswered = CheckSavedFlag(PREF_ANSWERED);
    if (!_alreadyAnswered) return;
    // The general answer goes first, so that the separately saved analytics choice can override
    // it.
    _status.SetGDPRValues(CheckSavedFlag(PREF_CONSENT));
    // Answers saved before the analytics choice was kept have no key: analytics stays on for them.
    if (engine::Prefs::HasKey(PREF_ANALYTICS)) _status.analytics = CheckSavedFlag(PREF_ANALYTICS);
}

void LNGDPRManager::InitializeCallbacks() {
    InitWithoutTimer();
    RemoteConfig::LNRemoteConfig::AddDefaultValue(RC_GDPR_TYPE, 0);
    RemoteConfig::LNRemoteConfig::AddDefaultValue(RC_GDPR_DISPLAY, 0);
    // The result is ignored: the manager starts whether the tracking-permission module reports
    // true or false.
    _startHandler =
        LNATTManager::Instance().Callbacks().OnInitialized.Subscribe(*this, [this](bool) { Initialize(); });
    Callbacks().OnInitialized.Subscribe(*this, [this](bool result) { GDPRInitialized(result); });
    RestoreSavedAnswer();
}

void LNGDPRManager::ClearInitialization() {
    LNATTManager::Instance().Callbacks().OnInitialized.Unsubscribe(_startHandler);
}

engine::Color LNGDPRManager::LogColor() const {
    return Core::LNDebugSettings::settings().TrackingAuthorization;
}

// Only a window's answer is saved: a run that showed none (outside the GDPR
// area, a failed lookup) decides for itself and asks again in a later run.
void LNGDPRManager::GDPRInitialized(bool) {
    if (_windowAnswered) {
        SaveAnswerAfterGdpr(_status);
        _alreadyAnswered = true;
    } else {
        Log("No consent window was answered: nothing is saved");
    }
    // Sent whether or not a window was answered, so it may carry restored or default values.
    Analytics::LNAnalytics::NewDesignEvent(
        std::string(EVENT_CONSENT),
        {{std::string(FIELD_TARGETED_ADVERTISING), _status.targetedAdvertising},
         {std::string(FIELD_ANALYTICS), _status.analytics},
         {std::string(FIELD_ABOVE_AGE_LIMIT), _status.aboveAgeLimit}},
        0.0f);
    Log("Consent:");
    Log("Targeted advertising: " + Core::BoolText(_status.targetedAdvertising));
    Log("Analytics: " + Core::BoolText(_status.analytics));
    Log("Above the age limit: " + Core::BoolText(_status.aboveAgeLimit));
}

REGISTER_COMPONENT(LNGDPRManager);

}  // namespace Lumeno::Consent
