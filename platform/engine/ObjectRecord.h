// The keys an object of a scene or template file may carry, declared once like a component's
// fields: the loader checks and builds from the same typed record. An absent key leaves what
// the object has (a new object's defaults, or a template root's own values).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {

// A component of an object: its registered type, whether it starts enabled and the fields it
// changes, which are read once every object of the file exists (they may name other objects).
struct ComponentRecord {
    std::string type;
    const RegisteredComponent* registered = nullptr;
    bool enabled = true;
    Json fields;

    static void DeclareFields(Fields<ComponentRecord>& f) {
        f("type", &ComponentRecord::type);
        f("enabled", &ComponentRecord::enabled);
        f("fields", &ComponentRecord::fields);
    }
};

// Errors inside a component name its type; an unknown type fails.
template <>
struct FieldReader<ComponentRecord> {
    static void Read(const Json& j, ComponentRecord& out, const ReadContext& ctx);
};

struct ObjectRecord {
    std::optional<long long> id;
    std::optional<long long> parent;  // an id of the same file
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::vector<ComponentRecord> components;
    Prefab templatePath;  // a template instance takes overrides of its root's fields, not components
    Json overrides;       // component type to fields

    static void DeclareFields(Fields<ObjectRecord>& f) {
        f("id", &ObjectRecord::id);
        f("parent", &ObjectRecord::parent);
        f("name", &ObjectRecord::name);
        f("active", &ObjectRecord::active);
        f("position", &ObjectRecord::position);
        f("rotation", &ObjectRecord::rotation);
        f("scale", &ObjectRecord::scale);
        f("tag", &ObjectRecord::tag);
        f("layer", &ObjectRecord::layer);
        f("components", &ObjectRecord::components);
        f("template", &ObjectRecord::templatePath);
        f("overrides", &ObjectRecord::overrides);
    }

    // Reads `j` and checks what one object alone can get wrong.
    static ObjectRecord Read(const Json& j, const ReadContext& ctx);
};

}  // namespace engine
