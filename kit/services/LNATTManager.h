// The tracking-permission manager: starts after the pre-prompt and keeps
// whether tracking is permitted.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleParent.h"
#include "kit/services/ConsentCallbacks.h"

namespace Lumeno::Consent {

// Shares one tracking answer and one hub with its permission providers. A provider's ATTAnswered
// writes isATTCompliant before it reports its own completion, so handlers of that completion read
// the new answer.
class LNATTManager final : public Core::LNModuleParent<LNATTManager, ATTCallbacks> {
public:
    static constexpr std::string_view MODULE_NAME = "ATT";
    static constexpr std::string_view RC_ENABLED = "ATTEnabled";

    // Stays true until a provider answers.
    bool isATTCompliant = true;

    void ShowATT();
    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    void InitializeCallbacks() override;
    void ClearInitialization() override;
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }

private:
    // Kept so that ClearInitialization can detach this handler.
    engine::Subscription _startHandler;
};

}  // namespace Lumeno::Consent
