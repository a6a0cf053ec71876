/*
 * Turns the JSON of one object into a typed record, then checks rules that span several keys.
 * Component types are resolved to their registration while reading.
 */
#include "platform/engine/ObjectRecord.h"

namespace engine {

void FieldReader<ComponentRecord>::Read(const Json& j, ComponentRecord& out, const ReadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        ctx.Fail("a component needs a 'type'");
    // The type is validated first because this context carries it into later errors.
    ReadContext inner{ctx.file, ctx.object, j["type"].get<std::string>(), "", ctx.objectIds};
    ReadFields(&out, FieldsOf<ComponentRecord>(), j, inner, "unknown key");
    out.registered = ComponentRegistry::Find(out.type);
    if (!out.registered) inner.Fail("unknown component type");
}

ObjectRecord ObjectRecord::Read(const Json& j, const ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object");
    ObjectRecord record;
    ReadFields(&record, FieldsOf<ObjectRecord>(), j, ctx, "unknown key");
    ReadContext at = ctx;
    // Testing the raw key rejects even an empty components list, which the record could not
    // distinguish from an absent one.
    if (!record.templatePath.empty() && j.contains("components")) {
        at.field = "template";
        at.Fail("a template instance takes overrides, not components");
    }
    if (!record.overrides.is_null() && !record.overrides.is_object()) {
        at.field = "overrides";
        at.Fail("expected an object of component types");
    }
    return record;
}

}  // namespace engine
