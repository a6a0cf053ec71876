// Interactables that only play their sequence and report it: pits and grates
// and plain props stay in the scene after finishing; an Item leaves it.
#pragma once

#include "game/world/InteractItemBase.h"

namespace game {

template <class Derived>
class KeptInteractItem : public InteractVariant<Derived, InteractItemBase> {
protected:
    bool KeepsObjectWhenFinished() const override { return true; }
};

class Abyss final : public KeptInteractItem<Abyss> {};
class Lattice final : public KeptInteractItem<Lattice> {};
class SimpleInteractItem final : public KeptInteractItem<SimpleInteractItem> {};
class Item final : public InteractVariant<Item, InteractItemBase> {};

}  // namespace game
