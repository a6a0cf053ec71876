// A keyframed curve of one value over time, as authored in content: cubic
// Hermite between keys, held at the first and last value outside them.
#pragma once

#include <span>
#include <vector>

namespace engine {

// Tangents are slopes (value per unit of time) on each side of the key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys may come in any order; keys with equal times keep their given order,
    // which makes a step there (the earlier key's value is reached from the left).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends (smoothstep shape).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // No keys give 0 and a single key its value, at any time.
    float Evaluate(float time) const;

    std::span<const Keyframe> Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;  // sorted by time
};

}  // namespace engine
