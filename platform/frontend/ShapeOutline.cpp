/*
 * Projects a collider's volume into window pixels and draws the result filled or as lines. The
 * projection yields a convex polygon, circles of one shared radius, or both, and the two drawing
 * functions work from that alone, without knowing the collider's kind.
 */
#include "platform/frontend/ShapeOutline.h"

#include <algorithm>
#include <cmath>

namespace engine::frontend {

namespace {

constexpr int kRimSegments = 24;

}  // namespace

Footprint FootprintOf(const ColliderShape& shape, const Pose& pose, const WorldView& view) {
    Footprint f;
    switch (shape.kind) {
        case ShapeKind::Box: {
            std::vector<Vec2> corners;
            // All eight corners are projected because a tilted box can show up to six of them on
            // its outline; the hull drops those inside.
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f})
                    for (float sz : {-1.0f, 1.0f}) {
                        Vec3 local{shape.halfExtents.x * sx, shape.halfExtents.y * sy,
                                   shape.halfExtents.z * sz};
                        corners.push_back(view.ToWindow(pose.position + pose.rotation * local));
                    }
            f.polygon = ConvexHull(std::move(corners));
            break;
        }
        case ShapeKind::Sphere:
            f.circleCentres = {view.ToWindow(pose.position)};
            f.circleRadius = view.ToPixels(shape.radius);
            break;
        // The height includes the round ends: height 2 and radius 0.5 put the end centres 0.5
        // either side of the middle. A height below twice the radius is held at 0, which leaves a
        // sphere.
        case ShapeKind::Capsule: {
            Vec3 half = pose.rotation * AxisVector(shape.direction) *
                        std::max(0.0f, shape.height * 0.5f - shape.radius);
            Vec2 a = view.ToWindow(pose.position - half), b = view.ToWindow(pose.position + half);
            f.circleRadius = view.ToPixels(shape.radius);
            Vec2 along = b - a;
            // An upright capsule seen from above has its ends on one spot; a single circle is
            // enough, and there is no direction to normalize for the band.
            if (along.Magnitude() < 0.5f) {
                f.circleCentres = {view.ToWindow(pose.position)};
                break;
            }
            f.circleCentres = {a, b};
            Vec2 across = Vec2{-along.y, along.x}.Normalized() * f.circleRadius;
            // The corners go round the band in order, as the outline joins each to the next.
            f.polygon = {a + across, b + across, b - across, a - across};
            break;
        }
    }
    return f;
}

void FillFootprint(const Footprint& f, Color color, Painter& painter) {
    // A hull can collapse to a point or a line, which has no area to fill.
    if (f.polygon.size() >= 3) painter.FillPolygon(f.polygon, color);
    for (Vec2 c : f.circleCentres) painter.FillCircle(c, f.circleRadius, color);
}

void OutlineFootprint(const Footprint& f, Color color, Painter& painter) {
    for (std::size_t i = 0; i < f.polygon.size() && f.polygon.size() >= 2; ++i)
        painter.Line(f.polygon[i], f.polygon[(i + 1) % f.polygon.size()], color);
    for (Vec2 c : f.circleCentres) {
        for (int i = 0; i < kRimSegments; ++i) {
            // Each segment spans 15 degrees, and the last ends at the full turn, closing the rim.
            float a0 = 2 * kPi * i / kRimSegments, a1 = 2 * kPi * (i + 1) / kRimSegments;
            painter.Line(c + Vec2{std::cos(a0), std::sin(a0)} * f.circleRadius,
                         c + Vec2{std::cos(a1), std::sin(a1)} * f.circleRadius, color);
        }
    }
}

}  // namespace engine::frontend
