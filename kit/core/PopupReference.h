// One of the root's pop-ups as a scene sets it: a template that the root
// copies under its own object, or an object the scene already holds, which the
// root uses as it is. In a scene file, a template path or an object id.
#pragma once

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Lumeno::Core {

struct PopupReference {
    engine::Prefab Template;
    engine::Handle<engine::GameObject> SceneObject;

    bool empty() const { return Template.empty() && !SceneObject; }
};

}  // namespace Lumeno::Core

template <>
struct engine::FieldReader<Lumeno::Core::PopupReference> {
    static void Read(const Json& j, Lumeno::Core::PopupReference& out, const ReadContext& ctx);
};
