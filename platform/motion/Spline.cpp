/*
 * Turns control points into cubic segments, then walks these to fill a table relating curve
 * parameter to distance travelled. The constructor does both once, segments first because the
 * sampling reads them. A query by percent becomes a distance, then a parameter through the table,
 * and at last a segment and its local t. With fewer than two points both tables stay empty, and
 * the queries fall back to fixed results.
 */
#include "platform/motion/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Sets both the accuracy of the measured distances and the cost of NearestPercent, which walks the
// whole table.
constexpr int kSamplesPerSegment = 32;
// Knot spacings below this are treated as coincident points.
constexpr float kMinKnotSpacing = 1e-4f;

float KnotSpacing(Vec3 a, Vec3 b) {
    // Because this is the root of the length, a spacing of 1e-4 means points 1e-8 apart.
    return std::sqrt((b - a).Magnitude());
}

}  // namespace

Spline::Spline(std::vector<Vec3> points, bool closed) : _points(std::move(points)), _closed(closed) {
    int count = static_cast<int>(_points.size());
    // Four points give four segments when closed, the last leading back to the first, and three
    // when open.
    int segmentCount = count < 2 ? 0 : (_closed ? count : count - 1);
    _segments.reserve(segmentCount);
    for (int i = 0; i < segmentCount; ++i) _segments.push_back(BuildSegment(i));
    BuildSamples();
}

// Closed splines wrap around; open ones continue past each end by mirroring the
// neighbouring point, so the end segments need no special case.
Vec3 Spline::ControlPoint(int index) const {
    int count = static_cast<int>(_points.size());
    // In C++ the remainder of a negative index is not positive, so count is added and the sum
    // reduced again: with 4 points, -1 becomes 3.
    if (_closed) return _points[((index % count) + count) % count];
    // Mirroring needs two points, which holds because no segment is built with fewer.
    if (index < 0) return _points[0] * 2.0f - _points[1];
    if (index >= count) return _points[count - 1] * 2.0f - _points[count - 2];
    return _points[index];
}

// The centripetal tangents at both ends of the segment, scaled to its knot
// interval, give the segment as a cubic Hermite curve.
Spline::Segment Spline::BuildSegment(int index) const {
    Vec3 p0 = ControlPoint(index - 1);
    Vec3 p1 = ControlPoint(index);
    Vec3 p2 = ControlPoint(index + 1);
    Vec3 p3 = ControlPoint(index + 2);

    float d1 = KnotSpacing(p1, p2);
    // A constant segment avoids dividing by a tiny d1 and still fills its slot, so segment indices
    // keep matching point indices.
    if (d1 < kMinKnotSpacing) return {p1, {}, {}, {}};
    float d0 = KnotSpacing(p0, p1);
    float d2 = KnotSpacing(p2, p3);
    // An outer neighbour that coincides with its end point would put a near-zero divisor into the
    // tangent; the segment's own spacing stands in for it.
    if (d0 < kMinKnotSpacing) d0 = d1;
    if (d2 < kMinKnotSpacing) d2 = d1;

    Vec3 m1 = ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1) * d1;
    Vec3 m2 = ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2) * d1;
    return {p1, m1, p1 * -3.0f + p2 * 3.0f - m1 * 2.0f - m2, p1 * 2.0f - p2 * 2.0f + m1 + m2};
}

void Spline::BuildSamples() {
    if (_segments.empty()) return;
    _samples.reserve(_segments.size() * kSamplesPerSegment + 1);
    _samples.push_back({0.0f, 0.0f, _segments.front().c0});
    for (size_t s = 0; s < _segments.size(); ++s) {
        // Starts at 1 because t = 0 is already the last sample of the previous segment, or the
        // first one pushed above. Two segments thus give 65 samples.
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            float t = static_cast<float>(i) / kSamplesPerSegment;
            Vec3 position = _segments[s].At(t);
            float distance = _samples.back().distance + Vec3::Distance(_samples.back().position, position);
            _samples.push_back({static_cast<float>(s) + t, distance, position});
        }
    }
}

float Spline::ParameterAtPercent(double percent) const {
    float distance = DistanceFromPercent(percent);
    // Finds the first sample at or beyond the distance, so a run of equal distances from
    // coincident points resolves to its earliest sample.
    auto after = std::lower_bound(_samples.begin(), _samples.end(), distance,
                                  [](const Sample& s, float d) { return s.distance < d; });
    if (after == _samples.begin()) return 0.0f;
    if (after == _samples.end()) return _samples.back().parameter;
    const Sample& before = *(after - 1);
    float interval = after->distance - before.distance;  // > 0: before.distance < distance <= after->distance
    // Linear between samples: for 2.1 between distances 2.0 and 2.5 the fraction is 0.2.
    float fraction = (distance - before.distance) / interval;
    return before.parameter + (after->parameter - before.parameter) * fraction;
}

const Spline::Segment& Spline::SegmentAt(float parameter, float& t) const {
    int last = static_cast<int>(_segments.size()) - 1;
    // At the end of the path the parameter equals the segment count. With 3 segments, 3.0 is held
    // to index 2 and t becomes 1, the end of the last cubic.
    int index = std::clamp(static_cast<int>(std::floor(parameter)), 0, last);
    t = parameter - static_cast<float>(index);
    return _segments[index];
}

Vec3 Spline::EvaluatePosition(double percent) const {
    if (_segments.empty()) return _points.empty() ? Vec3{} : _points.front();
    float t = 0.0f;
    return SegmentAt(ParameterAtPercent(percent), t).At(t);
}

Vec3 Spline::EvaluateDirection(double percent) const {
    if (_segments.empty()) return {};
    float t = 0.0f;
    return SegmentAt(ParameterAtPercent(percent), t).Slope(t).Normalized();
}

double Spline::PercentFromDistance(float distance) const {
    float length = Length();
    return length > 0.0f ? static_cast<double>(Clamp01(distance / length)) : 0.0;
}

float Spline::DistanceFromPercent(double percent) const {
    return Clamp01(static_cast<float>(percent)) * Length();
}

// The closest point on the sampled polyline, whose distances are the ones the
// percent is measured by.
double Spline::NearestPercent(Vec3 point) const {
    float length = Length();
    if (!(length > 0.0f)) return 0.0;
    float bestSqrDistance = std::numeric_limits<float>::infinity();
    float bestDistance = 0.0f;
    for (size_t i = 1; i < _samples.size(); ++i) {
        const Sample& a = _samples[i - 1];
        const Sample& b = _samples[i];
        Vec3 chord = b.position - a.position;
        float chordSqr = chord.SqrMagnitude();
        // Projects the point onto the chord and keeps the result between its ends; a chord of no
        // length uses its start, which avoids a division by zero.
        float t = chordSqr > 0.0f ? Clamp01(Vec3::Dot(point - a.position, chord) / chordSqr) : 0.0f;
        float sqrDistance = (a.position + chord * t - point).SqrMagnitude();
        // Strictly less, so on a tie the stretch nearer the start of the path wins.
        if (sqrDistance < bestSqrDistance) {
            bestSqrDistance = sqrDistance;
            bestDistance = a.distance + (b.distance - a.distance) * t;
        }
    }
    return static_cast<double>(bestDistance / length);
}

}  // namespace engine
