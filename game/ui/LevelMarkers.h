// Markers by which the scene conductor finds a level's screens and covers.
// They carry no state; the objects they sit on are what gets shown and hidden.
#pragma once

#include "platform/engine/Engine.h"

namespace game {

// A full-screen cover: shown at the exit, before a reload and before a lobby door loads its level.
class Curtain final : public engine::Component {};

// The in-level heads-up display; hidden when the lose screen shows.
class GameUI final : public engine::Component {};

class WinUI final : public engine::Component {
public:
    void Activate();
};

class LoseUI final : public engine::Component {
public:
    void Activate();
};

// Sits on the always-available reload button; its sibling button reloads the level.
class Reload final : public engine::Component {};

// The indicator that the player holds a key.
class KeyUI final : public engine::Component {};

}  // namespace game
