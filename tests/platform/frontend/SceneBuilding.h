// Small scenes built in code for the drawers' tests.
#pragma once

#include <string>

#include "platform/animation/Renderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace engine::frontend::testing {

// A renderer's look comes from its fields, as a scene file gives them.
inline Renderer& AddRenderer(GameObject& object, const std::string& shape, Color color) {
    Renderer& r = object.AddComponent<Renderer>();
    Json fields = {{"shape", shape}, {"color", {color.r, color.g, color.b, color.a}}};
    ReadFields(&r, FieldsOf<Renderer>(), fields, {"test", object.name(), "Renderer", "", nullptr});
    return r;
}

inline GameObject& Place(Engine& engine, const char* name, Vec3 position, Quat rotation = Quat::Identity()) {
    GameObject& o = engine.CreateObject(name);
    o.transform().SetPositionAndRotation(position, rotation);
    return o;
}

}  // namespace engine::frontend::testing
