// Components named as the game's, so that the drawers tell their objects'
// kinds as they tell the game's.
#pragma once

#include "platform/engine/Component.h"

namespace engine::frontend::testing::kinds {

class Character final : public Component {};
class SimpleDoor final : public Component {};
class Key final : public Component {};
class Note final : public Component {};
class Enemy final : public Component {};
class GhostTriggerEnemy final : public Component {};
class Game final : public Component {};

}  // namespace engine::frontend::testing::kinds
