// A finder that reports what enters and leaves its own trigger collider. The
// collider is switched on exactly when the finder starts activated.
#pragma once

#include "game/ai/FindEnemyTriggerBase.h"
#include "platform/physics/Collider.h"

namespace game::AI {

class ColliderTriggerBase final : public FindEnemyTriggerBase {
public:
    static void DeclareFields(engine::Fields<ColliderTriggerBase>& f) { f.Inherit<FindEnemyTriggerBase>(); }

    bool Init() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Handle<engine::Collider> _collider;
};

}  // namespace game::AI
