// A reward button: hidden until rewarded ads are ready, then a click asks the
// rewards front for a rewarded ad and Apply gives the reward once it is earned.
#pragma once

#include "game/flow/RewardType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"

namespace game {

class RewardBase : public engine::Component {
public:
    static void DeclareFields(engine::Fields<RewardBase>& f);

    engine::Event<> onApply;

    virtual void Apply();
    virtual void Clicked();
    virtual void Init();
    virtual void Ready();

    RewardType Type() const { return _rewardType; }
    engine::Button* Button() const { return _button.Get(); }

    void OnDestroy() override;

protected:
    RewardType _rewardType = RewardType::BuyCross;
    engine::Handle<engine::Button> _button;

private:
    bool _readySubscribed = false;
};

}  // namespace game
