// The attribution manager: starts its provider once the GDPR module has
// completed, whatever its result.
#pragma once

#include <string>
#include <string_view>

#include "kit/services/LNConsentStartedManager.h"
#include "kit/services/MMPCallbacks.h"

namespace Lumeno::MMP {

class LNMMPManager final : public Consent::LNConsentStartedManager<LNMMPManager, MMPCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "MMP";
    static constexpr std::string_view RC_ENABLED = "MMPEnabled";

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }
};

}  // namespace Lumeno::MMP
