// Draws the UI model back to front: each canvas's images as colour
// rectangles, its texts, the state of its toggles and the floating joystick
// while a finger holds it.
#pragma once

#include "platform/frontend/Painter.h"
#include "platform/ui/Rect.h"

namespace engine {
class Engine;
}

namespace engine::frontend {

class UiDrawer {
public:
    // The screen's rectangles have their origin at the bottom left, the window's at the top left.
    static PixelRect ToWindow(Rect screenRect, float screenHeight);
    static Vec2 ToWindow(Vec2 screenPoint, float screenHeight);

    // `outlineSafeArea` marks the screen's safe area (a debug aid).
    static void Draw(const Engine& engine, Painter& painter, bool outlineSafeArea);
};

}  // namespace engine::frontend
