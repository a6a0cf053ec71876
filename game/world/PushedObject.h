// A prop the player can push once: the grab points around it, a point ahead of
// it that gives the push direction, and how far it goes.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Collider.h"

namespace game {

class PushedObject final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<PushedObject>& f);

    void Start() override;

    // Switches off every collider of the prop's own object, so that it is never grabbed again.
    void Deactivate();
    // The grab point nearest to `point`; the earlier of equal ones; null when there is none.
    engine::GameObject* GetNearInteractPosition(engine::Vec3 point) const;

    float Distance() const { return _distance; }
    engine::GameObject* RotatePosition() const { return _rotatePosition.Get(); }

private:
    std::vector<engine::Handle<engine::GameObject>> _interactPoints;
    engine::Handle<engine::GameObject> _rotatePosition;
    float _distance = 1.5f;
    std::vector<engine::Handle<engine::Collider>> _colliders;
};

}  // namespace game
