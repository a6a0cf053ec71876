// Once the GDPR module has completed, asks the player to update through the
// store while the application is older than the version remote configuration
// names. The close button shows only when remote configuration allows closing.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

namespace Lumeno::Core {

class LNUpdatePopup final : public engine::Component {
public:
    static constexpr std::string_view RC_VERSION_TO_BE_UPDATED = "LNVersionToBeUpdated";
    static constexpr std::string_view RC_CLOSABLE = "LNUpdatePopupClosable";
    static constexpr std::string_view EVENT_SHOWN = "UpdatePopupShown";

    static void DeclareFields(engine::Fields<LNUpdatePopup>& f);

    void Awake() override;

    void ActivatePopup(bool success);
    bool IsAppUpToDate() const;
    void GoToStore();
    void Close();
    bool IsShown() const;

private:
    static bool IsClosable();

    engine::Handle<engine::GameObject> popUp;
    engine::Handle<engine::Button> UpdateAppButton;
    engine::Handle<engine::Button> CloseButton;
};

}  // namespace Lumeno::Core
