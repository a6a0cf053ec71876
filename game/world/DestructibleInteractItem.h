// The interactable that arms the breakables below it at its pipeline's action
// moment (typically the swing of an attack), so a destructor can break them.
#pragma once

#include <vector>

#include "game/world/InteractItemBase.h"

namespace game {

class DestructibleObject;

class DestructibleInteractItem final : public InteractItemBase {
public:
    static void DeclareFields(engine::Fields<DestructibleInteractItem>& f) { f.Inherit<InteractItemBase>(); }

    void Init() override;
    void ActivateDestruct();

private:
    std::vector<engine::Handle<DestructibleObject>> _destructibleObjects;
};

}  // namespace game
