/*
 * Looks up the Text on the component's own object; when there is none it logs an error and returns
 * null, which callers must check.
 */
#include "kit/core/SiblingText.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Lumeno::Core {

engine::Text* SiblingText(const engine::Component& component) {
    engine::Text* text = component.GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error(component.TypeName() + " on '" + component.gameObject().name() +
                           "' has no Text beside it");
    }
    return text;
}

}  // namespace Lumeno::Core
