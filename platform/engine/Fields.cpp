/*
 * Turns JSON values into typed fields and reports bad content together with its place in the file.
 * ReadFields matches each key to a declared field and calls that field's reader, which parses the
 * value and stores it. A failure leaves as a ContentError thrown through ReadContext, so fields
 * read before the bad one keep their new values.
 */
#include "platform/engine/Fields.h"

#include <filesystem>

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

// Empty parts are left out, so a full place reads "Door.json: object 12, component 'Door', field
// '_speed'".
std::string ReadContext::Where() const {
    std::string where = file;
    if (!object.empty()) where += ": object " + object;
    if (!component.empty()) where += ", component '" + component + "'";
    if (!field.empty()) where += ", field '" + field + "'";
    return where;
}

void ReadContext::Fail(std::string_view what) const { throw ContentError(Where() + ": " + std::string(what)); }

void ReadContext::Warn(std::string_view what) const { Log::Warning(Where() + ": " + std::string(what)); }

GameObject* ReadContext::ResolveObject(const Json& value) const {
    if (value.is_null()) return nullptr;
    if (!value.is_number_integer()) Fail("expected an object id");
    long long id = value.get<long long>();
    if (!objectIds) Fail("object references are not allowed here");
    // The map must already hold the file's objects when references are read, since an id not in it
    // fails.
    auto it = objectIds->find(id);
    if (it == objectIds->end()) Fail("no object with id " + std::to_string(id));
    return Engine::Current().LookupObject(it->second);
}

// The context is a copy, so changing its field name here does not reach the caller. Null values
// leave the object as it was.
void ReadFields(void* object, const std::vector<FieldInfo>& fields, const Json& values, ReadContext context,
                std::string_view unknown) {
    if (values.is_null()) return;
    if (!values.is_object()) context.Fail("expected an object of fields");
    // Nested fields get a dotted name: key "max" inside "_limits" is reported as "_limits.max".
    const std::string prefix = context.field.empty() ? "" : context.field + ".";
    for (auto& [key, value] : values.items()) {
        context.field = prefix + key;
        const FieldInfo* info = nullptr;
        // The search runs to the end, so if a name is declared twice the later declaration is
        // used.
        for (auto& f : fields)
            if (f.name == key) info = &f;
        if (!info) context.Fail(unknown);
        info->read(object, value, context);
    }
}

void ReadFloats(const Json& j, float* out, size_t count, const ReadContext& ctx) {
    const std::string expected = "expected a list of " + std::to_string(count) + " numbers";
    // The length is checked before anything is written, but a bad element leaves the ones before
    // it already stored in `out`.
    if (!j.is_array() || j.size() != count) ctx.Fail(expected);
    for (size_t i = 0; i < count; ++i) out[i] = ReadNumber<float>(j[i], ctx, expected);
}

void FieldReader<Quat>::Read(const Json& j, Quat& out, const ReadContext& ctx) {
    if (j.is_array() && j.size() == 4) {
        float q[4];
        ReadFloats(j, q, 4, ctx);
        out = Quat{q[0], q[1], q[2], q[3]}.Normalized();
        return;
    }
    // Anything but a list of four lands here, so a list of two fails asking for 3 numbers.
    Vec3 e;
    ReadFloats(j, &e.x, 3, ctx);
    out = Quat::Euler(e);
}

void FieldReader<Color>::Read(const Json& j, Color& out, const ReadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        // Checking the digits first means std::stoi below only sees valid hex pairs and cannot
        // throw.
        if ((s.size() != 6 && s.size() != 8) || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            ctx.Fail("expected a colour as #RRGGBB or #RRGGBBAA");
        auto byte = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
        // "#FF8000" gives r = 255/255 = 1, g = 128/255 = about 0.5, b = 0, and alpha 1 because no
        // fourth pair is present.
        out = {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
        return;
    }
    if (j.is_array() && j.size() == 3) {
        ReadFloats(j, &out.r, 3, ctx);
        out.a = 1.0f;
        return;
    }
    ReadFloats(j, &out.r, 4, ctx);
}

void FieldReader<Prefab>::Read(const Json& j, Prefab& out, const ReadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a template path");
    std::string path = j.get<std::string>();
    // Only the path is kept; the template is checked to exist but is not parsed here.
    if (!std::filesystem::exists(Content::Path(path + ".json"))) ctx.Fail("no template '" + path + "'");
    out = {path};
}

}  // namespace engine
