// Swinging a door's leaves to their open angles, shared by every kind of door.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"

namespace game {

// Tweens each leaf's local rotation to its open angle (Euler degrees) over `duration`; a leaf without
// an angle stays shut and the door's content is reported under `doorName`.
void SwingLeavesOpen(const std::vector<engine::Handle<engine::GameObject>>& leaves,
                     const std::vector<engine::Vec3>& openRotates, float duration, std::string_view doorName);

}  // namespace game
