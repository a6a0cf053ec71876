// What the scene and UI drawers draw with: filled shapes, lines and text in
// window pixels (origin at the top left). The window implements it with
// SDL_Renderer; tests record the calls.
#pragma once

#include <span>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine::frontend {

struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class Painter {
public:
    virtual ~Painter() = default;
    virtual Vec2 Size() const = 0;
    virtual void Clear(Color color) = 0;
    virtual void FillRect(PixelRect rect, Color color) = 0;
    virtual void OutlineRect(PixelRect rect, Color color) = 0;
    // A convex polygon, corners in either winding.
    virtual void FillPolygon(std::span<const Vec2> corners, Color color) = 0;
    virtual void FillCircle(Vec2 center, float radius, Color color) = 0;
    virtual void Line(Vec2 from, Vec2 to, Color color) = 0;
    // Lines break at '\n' and wrap at `wrapWidth` pixels (no wrapping when 0).
    virtual void Text(std::string_view text, Vec2 topLeft, float pixelSize, Color color,
                      float wrapWidth = 0) = 0;
    // How far a line of text drawn at `pixelSize` reaches across.
    virtual float TextWidth(std::string_view text, float pixelSize) = 0;
};

}  // namespace engine::frontend
