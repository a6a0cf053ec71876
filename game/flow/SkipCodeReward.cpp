/*
 * Raises onApply through the base class first, then applies the keypad given by SetCodeDoorUI;
 * with no keypad, the event still goes out and an error is logged.
 */
#include "game/flow/SkipCodeReward.h"

#include "game/ui/CodeDoorUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

void SkipCodeReward::DeclareFields(engine::Fields<SkipCodeReward>& f) {
    f.Inherit<RewardBase>();
}

void SkipCodeReward::Apply() {
    RewardBase::Apply();
    auto* keypad = _codeDoorUI.Get();
    if (!keypad) {
        engine::Log::Error("Skip-code reward '" + gameObject().name() + "' has no keypad pop-up to apply");
        return;
    }
    keypad->Apply();
}

REGISTER_COMPONENT(SkipCodeReward);

}  // namespace game
