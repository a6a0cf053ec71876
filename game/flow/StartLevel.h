// Marks the player's start pose in a level: its position is where the character is placed.
#pragma once

#include "platform/engine/Engine.h"

namespace game {

class StartLevel final : public engine::Component {};

}  // namespace game
