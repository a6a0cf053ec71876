/*
 * Reads curves from JSON. The key reader picks the short or the object form by the JSON type, and
 * the curve reader gathers the keys in a list before building the curve from it.
 */
#include "platform/motion/AnimationCurveField.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

void ReadShortKey(const Json& j, Keyframe& out, const ReadContext& ctx) {
    if (j.size() != 2 && j.size() != 4) ctx.Fail("expected a key as [time, value] or [time, value, in, out]");
    // The order here is the order of the numbers in the list. [1, 5] sets time 1 and value 5 and
    // leaves both tangents as they were in `out`.
    std::array<float*, 4> parts{&out.time, &out.value, &out.inTangent, &out.outTangent};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.Fail("expected a key as [time, value] or [time, value, in, out]");
        *parts[i] = j[i].get<float>();
    }
}

void ReadKeyObject(const Json& j, Keyframe& out, const ReadContext& ctx) {
    const std::array<std::pair<std::string_view, float*>, 4> parts{{{"time", &out.time},
                                                                    {"value", &out.value},
                                                                    {"inTangent", &out.inTangent},
                                                                    {"outTangent", &out.outTangent}}};
    for (auto& [name, value] : j.items()) {
        auto part = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.first == name; });
        // Names must match exactly, so a misspelt tangent is reported instead of being quietly
        // ignored.
        if (part == parts.end()) ctx.Fail("unknown key part '" + name + "'");
        if (!value.is_number()) ctx.Fail("expected a number for '" + name + "'");
        *part->second = value.get<float>();
    }
    // Only the tangents are optional. One left out keeps the value `out` came with, which is 0 in
    // a default Keyframe.
    if (!j.contains("time") || !j.contains("value")) ctx.Fail("a key needs a time and a value");
}

}  // namespace

void FieldReader<Keyframe>::Read(const Json& j, Keyframe& out, const ReadContext& ctx) {
    if (j.is_array()) {
        ReadShortKey(j, out, ctx);
    } else if (j.is_object()) {
        ReadKeyObject(j, out, ctx);
    } else {
        ctx.Fail("expected a key as an object or a list of numbers");
    }
}

void FieldReader<AnimationCurve>::Read(const Json& j, AnimationCurve& out, const ReadContext& ctx) {
    std::vector<Keyframe> keys;
    FieldReader<std::vector<Keyframe>>::Read(j, keys, ctx);
    // Going through the constructor sorts the keys, so content may list them in any order.
    out = AnimationCurve(std::move(keys));
}

}  // namespace engine
