// The GDPR consent manager: owns the consent record, restores the saved
// answer, starts after the tracking-permission module, and saves the answer
// and reports it when its provider completes.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleParent.h"
#include "kit/core/UserLocation.h"
#include "kit/services/ConsentCallbacks.h"
#include "kit/services/GDPRStatus.h"

namespace Lumeno::Consent {

class LNGDPRManager final : public Core::LNModuleParent<LNGDPRManager, GDPRCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "GDPR";
    static constexpr std::string_view RC_ENABLED = "GDPREnabled";
    static constexpr std::string_view PREF_ANSWERED = "isGdrpAnswered";
    static constexpr std::string_view PREF_CONSENT = "hasGdprConsent";
    // The analytics choice, saved beside the answer so that a restart keeps it.
    static constexpr std::string_view PREF_ANALYTICS = "hasAnalyticsConsent";
    static constexpr std::string_view RC_GDPR_TYPE = "GdprType";
    static constexpr std::string_view RC_GDPR_DISPLAY = "GdprDisplay";
    static constexpr std::string_view EVENT_CONSENT = "GdprConsent";
    static constexpr std::string_view FIELD_TARGETED_ADVERTISING = "targetedAdvertising";
    static constexpr std::string_view FIELD_ANALYTICS = "analytics";
    static constexpr std::string_view FIELD_ABOVE_AGE_LIMIT = "aboveAgeLimit";

    void ShowGDPR();
    GDPRStatus& GdprStatus() { return _status; }
    void GDPRValidated(const GDPRStatus& result) { _status = result; }
    const std::string& TcfV2String() const { return _tcfV2String; }
    void SetTCFString(std::string tcfV2) { _tcfV2String = std::move(tcfV2); }
    bool IsIABCompliant() const { return !_tcfV2String.empty(); }
    bool IsGDPRAlreadyAnswered() const { return _alreadyAnswered; }
    const Core::UserLocation& Location() const { return _location; }
    void SetLocation(Core::UserLocation location) { _location = std::move(location); }
    // A consent window was answered in this run: the answer is saved when the module completes.
    void WindowAnswered() { _windowAnswered = true; }

    static bool CheckSavedFlag(std::string_view key);
    static void SaveAnswerAfterGdpr(const GDPRStatus& status);
    void ResetSavedAnswer();
    void RestoreSavedAnswer();

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    void InitializeCallbacks() override;
    void ClearInitialization() override;
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }

private:
    void GDPRInitialized(bool result);

    bool _alreadyAnswered = false;
    bool _windowAnswered = false;
    GDPRStatus _status = GDPRStatus::FullyAccepted();
    std::string _tcfV2String;
    Core::UserLocation _location;
    engine::Subscription _startHandler;
};

}  // namespace Lumeno::Consent
