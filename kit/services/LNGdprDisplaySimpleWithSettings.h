// The consent window with two pages: agree or open the settings, then the
// three toggles and a confirm button.
#pragma once

#include "kit/services/LNGdprDisplaySimple.h"
#include "platform/engine/GameObject.h"

namespace Lumeno::Consent {

class LNGdprDisplaySimpleWithSettings final : public LNGdprDisplaySimple {
public:
    // Optional: shown over the confirm button while confirming is blocked.
    engine::Handle<engine::GameObject> confirmButtonOverlay;
    engine::Handle<engine::GameObject> firstFrame;
    engine::Handle<engine::GameObject> secondFrame;
    engine::Handle<engine::Button> AgreeButton;
    engine::Handle<engine::Button> SettingsButton;

    // For good: there is no way back to the first page.
    void OnClickSettings();

    static void DeclareFields(engine::Fields<LNGdprDisplaySimpleWithSettings>& f);

protected:
    void OnAwake() override;
    void OnConfirmBlocked(bool blocked) override;

private:
    GDPRStatus _agreed;
};

}  // namespace Lumeno::Consent
