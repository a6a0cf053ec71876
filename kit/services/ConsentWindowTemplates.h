// The consent window templates of a GDPR provider: which one remote
// configuration selects, and its instance.
#pragma once

#include <span>

#include "platform/engine/Fields.h"

namespace engine {
class Transform;
}

namespace Lumeno::Consent {

class LNGDPRDisplayAbstract;

// The template's RemoteConfigValue, as its file gives it (0 when the file leaves it out); -1, with an
// error that names the file, when the file cannot be read.
int WindowTemplateValue(const engine::Prefab& prefab);
// The first template whose value is `value`; without one, the first of value 0, else the first
// template, with a warning; null for an empty list.
const engine::Prefab* ChooseWindowTemplate(std::span<const engine::Prefab> templates, int value);
// The window of a new instance of the template under `parent`; null, with an error, when the template
// cannot be made or carries no window.
LNGDPRDisplayAbstract* InstantiateWindow(const engine::Prefab& prefab, engine::Transform& parent);

}  // namespace Lumeno::Consent
