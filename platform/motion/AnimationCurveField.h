// Curves as serialized fields: a list of keys, each an object
//   {"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}   (tangents may be left out)
// or the short form [time, value] or [time, value, inTangent, outTangent].
// An empty list is a curve without keys.
#pragma once

#include "platform/engine/Fields.h"
#include "platform/motion/AnimationCurve.h"

namespace engine {

template <>
struct FieldReader<Keyframe> {
    static void Read(const Json& j, Keyframe& out, const ReadContext& ctx);
};

template <>
struct FieldReader<AnimationCurve> {
    static void Read(const Json& j, AnimationCurve& out, const ReadContext& ctx);
};

}  // namespace engine
