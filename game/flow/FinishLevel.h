// The level exit: the first touch by the player shows the curtain and reports
// the finish, once.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/physics/Collider.h"

namespace game {

class Curtain;

class FinishLevel final : public engine::Component {
public:
    engine::Event<> onFinish;

    void Init(engine::Handle<Curtain> curtain);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Handle<Curtain> _curtain;
    engine::Handle<engine::Collider> _collider;
};

}  // namespace game
