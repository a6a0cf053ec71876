/*
 * Reads a pop-up reference by its JSON type: a string as a template, an integer or null as a scene
 * object.
 */
#include "kit/core/PopupReference.h"

namespace engine {

void FieldReader<Lumeno::Core::PopupReference>::Read(const Json& j, Lumeno::Core::PopupReference& out,
                                                     const ReadContext& ctx) {
    // Clears both members first, so a reused reference can't keep its old template beside a new
    // scene object.
    out = {};
    if (j.is_string()) {
        FieldReader<Prefab>::Read(j, out.Template, ctx);
    } else if (j.is_null() || j.is_number_integer()) {
        FieldReader<Handle<GameObject>>::Read(j, out.SceneObject, ctx);
    } else {
        ctx.Fail("expected a template path or an object id");
    }
}

}  // namespace engine
