// Screen rectangles in pixels (origin at the bottom left) and anchor pairs in
// fractions of a parent rectangle.
#pragma once

#include "platform/engine/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The lower and left edges belong to the rectangle, the upper and right ones do not,
    // so a point on the border between two neighbours hits exactly one of them.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Anchors {
    Vec2 min{0, 0};
    Vec2 max{1, 1};
    constexpr bool operator==(const Anchors&) const = default;
};

}  // namespace engine
