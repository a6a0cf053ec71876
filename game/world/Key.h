// A key: a pick-up that also shows the level's key indicator when taken and
// leaves its sparkles behind to fade out on their own.
#pragma once

#include <vector>

#include "game/world/CollectableInteractItem.h"
#include "platform/animation/ParticleSystem.h"

namespace game {

class KeyUI;

class Key final : public InteractVariant<Key, CollectableInteractItem> {
public:
    void Init() override;
    void TakeItem() override;
    void SetKeyUI(engine::Handle<KeyUI> keyUI) { _keyUI = keyUI; }

private:
    engine::Handle<KeyUI> _keyUI;
    std::vector<engine::Handle<engine::ParticleSystem>> _particles;
};

}  // namespace game
