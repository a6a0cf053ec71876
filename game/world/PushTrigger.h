// Marks an object for the scene; it has no behaviour.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class PushTrigger final : public engine::Component {};

}  // namespace game
