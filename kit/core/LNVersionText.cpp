#include "kit/core/LNVersionText.h"

#include "kit/core/LNMainSettings.h"
#include "kit/core/SiblingText.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Core {

// The root's version is the main settings' one.
void LNVersionText::Awake() {
    if (engine::Text* text = SiblingText(*this)) text->SetText(LNMainSettings::settings().Version());
}

REGISTER_COMPONENT(LNVersionText);

}  // namespace Lumeno::Core
