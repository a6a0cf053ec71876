#include "kit/services/LNGdprDisplaySimpleWithSettings.h"

#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Consent {

void LNGdprDisplaySimpleWithSettings::DeclareFields(engine::Fields<LNGdprDisplaySimpleWithSettings>& f) {
    DeclareSimpleFields(f);
    f("confirmButtonOverlay", &LNGdprDisplaySimpleWithSettings::confirmButtonOverlay);
    f("firstFrame", &LNGdprDisplaySimpleWithSettings::firstFrame);
    f("secondFrame", &LNGdprDisplaySimpleWithSettings::secondFrame);
    f("AgreeButton", &LNGdprDisplaySimpleWithSettings::AgreeButton);
    f("SettingsButton", &LNGdprDisplaySimpleWithSettings::SettingsButton);
}

void LNGdprDisplaySimpleWithSettings::OnAwake() {
    LNGdprDisplaySimple::OnAwake();
    if (AgreeButton) {
        AgreeButton->onClick.Subscribe(*this, [this] {
            _agreed = GDPRStatus::FullyAccepted();
            UseStatus(_agreed);
            ValidateGDPR();
        });
    }
    if (SettingsButton) SettingsButton->onClick.Subscribe(*this, [this] { OnClickSettings(); });
    if (firstFrame) firstFrame->SetActive(true);
    if (secondFrame) secondFrame->SetActive(false);
}

void LNGdprDisplaySimpleWithSettings::OnClickSettings() {
    if (firstFrame) firstFrame->SetActive(false);
    if (secondFrame) secondFrame->SetActive(true);
}

void LNGdprDisplaySimpleWithSettings::OnConfirmBlocked(bool blocked) {
    if (confirmButtonOverlay) confirmButtonOverlay->SetActive(blocked);
}

REGISTER_COMPONENT(LNGdprDisplaySimpleWithSettings);

}  // namespace Lumeno::Consent
