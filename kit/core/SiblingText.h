// The text element beside a kit component, with an error naming the object when there is none.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace Lumeno::Core {

engine::Text* SiblingText(const engine::Component& component);

}  // namespace Lumeno::Core
