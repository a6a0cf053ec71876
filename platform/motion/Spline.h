// A smooth path through control points: centripetal Catmull-Rom (knots spaced
// by the square root of the chord), which passes through every point without
// cusps or self-loops where points bunch up. Percent runs from 0 to 1 by arc
// length, measured once from a table of samples when the spline is built.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Spline {
public:
    Spline() = default;
    // An open spline ends at its first and last points; a closed one also runs
    // from the last point back to the first.
    explicit Spline(std::vector<Vec3> points, bool closed = false);

    std::span<const Vec3> Points() const { return _points; }
    bool IsClosed() const { return _closed; }
    float Length() const { return _samples.empty() ? 0.0f : _samples.back().distance; }

    // Percents outside [0, 1] are clamped. With no points the position is the
    // origin; with one point it is that point.
    Vec3 EvaluatePosition(double percent) const;
    // Unit tangent in the direction of increasing percent; zero where the path
    // does not move (one point, or coincident points).
    Vec3 EvaluateDirection(double percent) const;

    double PercentFromDistance(float distance) const;
    float DistanceFromPercent(double percent) const;
    // Percent of the point of the path closest to `point`.
    double NearestPercent(Vec3 point) const;

private:
    // One cubic per pair of neighbouring points: c0 + c1 t + c2 t^2 + c3 t^3, t in [0, 1].
    struct Segment {
        Vec3 c0, c1, c2, c3;
        Vec3 At(float t) const { return c0 + (c1 + (c2 + c3 * t) * t) * t; }
        Vec3 Slope(float t) const { return c1 + (c2 * 2.0f + c3 * (3.0f * t)) * t; }
    };
    // `parameter` is the segment index plus t within it.
    struct Sample {
        float parameter = 0.0f;
        float distance = 0.0f;
        Vec3 position;
    };

    Vec3 ControlPoint(int index) const;
    Segment BuildSegment(int index) const;
    void BuildSamples();
    float ParameterAtPercent(double percent) const;
    const Segment& SegmentAt(float parameter, float& t) const;

    std::vector<Vec3> _points;
    bool _closed = false;
    std::vector<Segment> _segments;
    std::vector<Sample> _samples;
};

}  // namespace engine
