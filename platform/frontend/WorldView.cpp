/*
 * Converts between ground metres and window pixels, and chooses the centre and zoom for doing so.
 * GazeOnGround supplies a focus for Following, while Framing fits an area grown through
 * GroundBounds::Add.
 */
#include "platform/frontend/WorldView.h"

#include <algorithm>

#include "platform/motion/VirtualCamera.h"

namespace engine::frontend {

namespace {
// Below this downward slope the camera's gaze meets the ground too far away to centre on.
constexpr float kMinDownwardSlope = 0.1f;
constexpr float kFramingMargin = 0.1f;  // of the window on each side
}  // namespace

void GroundBounds::Add(Vec2 p) {
    // The corners of an empty area are mere markers, so the first point replaces them instead of
    // being merged with them.
    if (empty()) {
        min = max = p;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

void GroundBounds::Add(GroundBounds other) {
    if (other.empty()) return;
    Add(other.min);
    Add(other.max);
}

Vec3 WorldView::GazeOnGround(const CameraPose& pose, float groundHeight) {
    Vec3 gaze = pose.forward();
    float height = pose.position.y - groundHeight;
    if (gaze.y > -kMinDownwardSlope || height <= 0.0f)
        return {pose.position.x, groundHeight, pose.position.z};
    // The check above keeps the divisor well away from zero. From 10 above the ground with gaze.y
    // at -0.5, the point lies 20 along the gaze.
    return pose.position + gaze * (height / -gaze.y);
}

WorldView WorldView::Following(Vec3 focus, Vec2 windowSize) {
    return {{focus.x, focus.z}, windowSize.x / kFollowedWidthMeters, windowSize};
}

WorldView WorldView::Framing(GroundBounds bounds, Vec2 windowSize) {
    if (bounds.empty()) return {{0, 0}, windowSize.x / kFollowedWidthMeters, windowSize};
    Vec2 span = bounds.max - bounds.min;
    Vec2 usable = windowSize * (1.0f - 2.0f * kFramingMargin);
    // The smaller scale fits both directions: 20 by 5 metres in a 1000 by 500 window gives min(800
    // / 20, 400 / 5) = 40. Spans count as at least 1 metre, which avoids dividing by zero.
    float scale = std::min(usable.x / std::max(span.x, 1.0f), usable.y / std::max(span.y, 1.0f));
    return {(bounds.min + bounds.max) * 0.5f, scale, windowSize};
}

Vec2 WorldView::ToWindow(Vec2 ground) const {
    return {_windowSize.x * 0.5f + (ground.x - _center.x) * _pixelsPerMeter,
            _windowSize.y * 0.5f - (ground.y - _center.y) * _pixelsPerMeter};
}

Vec2 WorldView::ToGround(Vec2 window) const {
    return {_center.x + (window.x - _windowSize.x * 0.5f) / _pixelsPerMeter,
            _center.y - (window.y - _windowSize.y * 0.5f) / _pixelsPerMeter};
}

Vec2 WorldView::ToWindow(Vec3 world) const {
    return ToWindow(Vec2{world.x, world.z});
}

}  // namespace engine::frontend
