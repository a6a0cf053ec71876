// The manager of the window shown before the tracking-permission prompt. This
// game has no such window, so it completes as soon as remote configuration
// is ready.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleParent.h"
#include "kit/core/ModuleCallbacks.h"

namespace Lumeno::Consent {

class LNATTPrePopupManager final : public Core::LNModuleParent<LNATTPrePopupManager, Core::ModuleCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "ATTPrePopup";
    static constexpr std::string_view RC_ENABLED = "ATTPrePopupEnabled";

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    void InitializeCallbacks() override;
    void ClearInitialization() override;
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }

private:
    engine::Subscription _startHandler;
};

}  // namespace Lumeno::Consent
