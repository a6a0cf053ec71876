// How the window looks at the world: from above, the world's X to the right
// and Z up the window (so the joystick's up walks up the window), centred on a
// point of the ground at a zoom in pixels per metre.
#pragma once

#include "platform/engine/Math.h"

namespace engine {
struct CameraPose;
}

namespace engine::frontend {

// A rectangle of the ground plane, in world X and Z.
struct GroundBounds {
    Vec2 min;
    Vec2 max;
    void Add(Vec2 point);
    void Add(GroundBounds other);
    bool empty() const { return min.x > max.x; }
    static GroundBounds None() { return {{1, 1}, {0, 0}}; }
};

class WorldView {
public:
    // How much ground the window spans across when following a camera.
    static constexpr float kFollowedWidthMeters = 12.0f;

    WorldView(Vec2 center, float pixelsPerMeter, Vec2 windowSize)
        : _center(center), _pixelsPerMeter(pixelsPerMeter), _windowSize(windowSize) {}

    // Where the camera's gaze meets the horizontal plane at `groundHeight`;
    // the point below the camera when it looks too flat to meet it.
    static Vec3 GazeOnGround(const CameraPose& pose, float groundHeight);
    // Centred on `focus`, spanning kFollowedWidthMeters across.
    static WorldView Following(Vec3 focus, Vec2 windowSize);
    // The whole of `bounds` in the window, with a margin.
    static WorldView Framing(GroundBounds bounds, Vec2 windowSize);

    Vec2 ToWindow(Vec3 world) const;
    Vec2 ToWindow(Vec2 ground) const;
    // The point of the ground under a window pixel.
    Vec2 ToGround(Vec2 window) const;
    float ToPixels(float meters) const { return meters * _pixelsPerMeter; }

    Vec2 center() const { return _center; }
    float pixelsPerMeter() const { return _pixelsPerMeter; }

private:
    Vec2 _center;
    float _pixelsPerMeter;
    Vec2 _windowSize;
};

}  // namespace engine::frontend
