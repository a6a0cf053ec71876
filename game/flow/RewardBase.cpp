/*
 * Links a button to the rewards front: Init finds the button and reveals it now or on onReady, a
 * click passes the reward type and a callback to ShowReward, and that callback leads to Apply.
 * Derived rewards override Apply and call this one to raise onApply.
 */
#include "game/flow/RewardBase.h"

#include "game/flow/ExtensionMethods.h"
#include "game/flow/RewardsManager.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace em = ExtensionMethods;

void RewardBase::DeclareFields(engine::Fields<RewardBase>& f) {
    f("_rewardType", &RewardBase::_rewardType);
}

void RewardBase::Init() {
    _button = gameObject().GetComponentInChildren<engine::Button>(true);
    if (auto* button = _button.Get()) button->onClick.Subscribe(this, &RewardBase::Clicked);
    RewardsManager* rewards = RewardsManager::Instance();
    if (!rewards) return;
    // The front raises onReady once, when its wait ends, so a button set up after that has to be
    // shown here or it would stay hidden.
    if (rewards->IsReady()) {
        Ready();
    } else {
        rewards->onReady.Subscribe(this, &RewardBase::Ready);
        // Remembered so that OnDestroy takes back only a subscription that was made.
        _readySubscribed = true;
    }
}

void RewardBase::Ready() {
    em::Activate(_button);
}

void RewardBase::Clicked() {
    // Without the rewards front there is no ad to watch, so a click does nothing.
    RewardsManager* rewards = RewardsManager::Instance();
    if (!rewards) return;
    // The reward may come after this button's scene is gone.
    engine::Handle<RewardBase> self(this);
    rewards->ShowReward(_rewardType, [self] {
        if (RewardBase* button = self.Get()) button->Apply();
    });
}

void RewardBase::Apply() {
    onApply.Raise();
}

void RewardBase::OnDestroy() {
    if (auto* button = _button.Get()) button->onClick.Unsubscribe(this, &RewardBase::Clicked);
    if (RewardsManager* rewards = RewardsManager::Instance(); rewards && _readySubscribed)
        rewards->onReady.Unsubscribe(this, &RewardBase::Ready);
}

}  // namespace game
