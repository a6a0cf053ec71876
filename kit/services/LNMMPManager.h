// The attribution manager: starts its provider once the GDPR module has
// completed, whatever its result.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleParent.h"
#include "kit/services/MMPCallbacks.h"

namespace Lumeno::MMP {

class LNMMPManager final : public Core::LNModuleParent<LNMMPManager, MMPCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "MMP";
    static constexpr std::string_view RC_ENABLED = "MMPEnabled";

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    void InitializeCallbacks() override;
    void ClearInitialization() override;
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }

private:
    engine::Subscription _startHandler;
};

}  // namespace Lumeno::MMP
