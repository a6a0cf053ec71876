/*
 * Turns touched objects into reports, ignoring those without a TagAIHolder.
 */
#include "game/ai/FindEnemyTriggerBase.h"

namespace game::AI {

void FindEnemyTriggerBase::DeclareFields(engine::Fields<FindEnemyTriggerBase>& f) {
    f("_activated", &FindEnemyTriggerBase::_activated);
    f("_once", &FindEnemyTriggerBase::_once);
}

void FindEnemyTriggerBase::CheckLoseTarget(engine::GameObject& object) {
    if (auto* holder = object.GetComponent<TagAIHolder>()) onLose.Raise(holder);
}

// A "once" finder is spent by the first object with a holder, even if the listener turns its tag
// down. An object without a holder leaves it activated.
void FindEnemyTriggerBase::CheckFindedTarget(engine::GameObject& object) {
    if (ReportFound(object) && _once) _activated = false;
}

bool FindEnemyTriggerBase::ReportFound(engine::GameObject& object) {
    auto* holder = object.GetComponent<TagAIHolder>();
    if (!holder) return false;
    onFinded.Raise(holder);
    return true;
}

}  // namespace game::AI
