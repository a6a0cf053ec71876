/*
 * Filters the reports of several finders down to one target. Each finder's onFinded leads to
 * TargetFinded, which raises this state's own onFinded for a hunted tag. Deactivate clears the
 * target, without which no later sighting would be accepted.
 */
#include "game/ai/FindEnemyAIState.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"

namespace game::AI {

void FindEnemyAIState::DeclareFields(engine::Fields<FindEnemyAIState>& f) {
    f("_tags", &FindEnemyAIState::_tags);
    f("_resetTriggesrParentOnStart", &FindEnemyAIState::_resetTriggesrParentOnStart);
}

bool FindEnemyAIState::Init(AIBrain& brain) {
    AIParallelStateBase::Init(brain);
    std::vector<FindEnemyTriggerBase*> triggers =
        gameObject().GetComponentsInChildren<FindEnemyTriggerBase>();
    // Handles are stored before any detaching, so OnDestroy can still unsubscribe from finders
    // that have left the hierarchy.
    _triggers.assign(triggers.begin(), triggers.end());
    bool allStarted = true;
    for (FindEnemyTriggerBase* trigger : triggers) {
        if (!trigger->Init()) {
            allStarted = false;
            continue;
        }
        trigger->onFinded.Subscribe(this, &FindEnemyAIState::TargetFinded);
        if (_resetTriggesrParentOnStart) trigger->transform().SetParent(nullptr, true);
    }
    return allStarted;
}

void FindEnemyAIState::Deactivate() {
    AIParallelStateBase::Deactivate();
    _target.Reset();
}

void FindEnemyAIState::TargetFinded(TagAIHolder* holder) {
    if (!Activated() || _target || !holder || !holder->TagAI()) return;
    // Tags match by object identity: the holder must point to the very TagAI listed in _tags.
    bool hunted = std::any_of(_tags.begin(), _tags.end(),
                              [&](const auto& tag) { return tag.get() == holder->TagAI(); });
    if (!hunted) return;
    // Set before raising, because a listener may deactivate this state during the event; setting
    // it afterwards would bring back the target just cleared.
    _target = &holder->gameObject();
    onFinded.Raise(&holder->gameObject());
}

void FindEnemyAIState::OnDestroy() {
    for (auto& trigger : _triggers)
        if (auto* t = trigger.Get()) t->onFinded.Unsubscribe(this, &FindEnemyAIState::TargetFinded);
}

REGISTER_COMPONENT(FindEnemyAIState);

}  // namespace game::AI
