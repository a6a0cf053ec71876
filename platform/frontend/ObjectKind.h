// What an object is to the player, told by the kinds of its components (never
// by its name), so that doors, keys, notes, enemies and figures each have a
// look of their own in the window.
#pragma once

#include <string_view>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::frontend {

enum class ObjectKind { Plain, Player, Door, Key, Note, Enemy, Figure };

ObjectKind KindOfComponent(std::string_view typeName);
// The first component with a kind decides, the object's own before its
// parents' (a key's model lies under the key); Plain when none has one.
ObjectKind KindOf(const GameObject& object);

// The colour a kind is drawn in; a plain object keeps `own`.
Color KindColor(ObjectKind kind, Color own);

}  // namespace engine::frontend
