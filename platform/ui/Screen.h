// The phone's screen in pixels and its safe area (the part no notch or rounded
// corner covers). The window front end and tests set them; a phone-like
// 1080 x 1920 portrait screen until then.
#pragma once

#include "platform/ui/Rect.h"

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // (0, 0, width, height).
    static Rect Bounds();
    static Rect safeArea();

    // Negative sizes count as zero. The safe area becomes the whole new screen.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void Reset();

    // The safe area as fractions of the screen, ready for a rectangle's anchors;
    // the whole screen when the screen has no width or no height.
    static Anchors SafeAreaAnchors();
};

}  // namespace engine
