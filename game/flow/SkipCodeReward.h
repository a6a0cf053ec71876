// The reward button that skips a keypad code: the keypad shown closes as if
// the code had been typed.
#pragma once

#include "game/flow/RewardBase.h"

namespace game {

class CodeDoorUI;

class SkipCodeReward final : public RewardBase {
public:
    static void DeclareFields(engine::Fields<SkipCodeReward>& f);

    void SetCodeDoorUI(engine::Handle<CodeDoorUI> codeDoorUI) { _codeDoorUI = codeDoorUI; }
    void Apply() override;

private:
    engine::Handle<CodeDoorUI> _codeDoorUI;
};

}  // namespace game
