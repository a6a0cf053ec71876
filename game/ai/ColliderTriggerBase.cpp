/*
 * Passes trigger contacts to the base checks while the finder is activated.
 */
#include "game/ai/ColliderTriggerBase.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game::AI {

bool ColliderTriggerBase::Init() {
    _collider = GetComponent<engine::Collider>();
    if (!_collider) {
        engine::Log::Error("ColliderTriggerBase on '" + gameObject().name() + "' has no collider of its own");
        return false;
    }
    _collider->SetEnabled(_activated);
    return true;
}

// The flag is tested although Init set the collider by it: a "once" finder clears the flag after
// its first report, while the collider stays enabled.
void ColliderTriggerBase::OnTriggerEnter(engine::Collider& other) {
    if (_activated) CheckFindedTarget(other.gameObject());
}

void ColliderTriggerBase::OnTriggerExit(engine::Collider& other) {
    if (_activated) CheckLoseTarget(other.gameObject());
}

REGISTER_COMPONENT(ColliderTriggerBase);

}  // namespace game::AI
