/*
 * Keeps one screen size and safe area for the whole process behind static functions, and turns the
 * area into anchors on request.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth),
                  static_cast<float>(Screen::kDefaultHeight)};
};

// Built on first use, so it is ready even for calls made during static initialisation.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

Rect Screen::Bounds() {
    return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

Rect Screen::safeArea() {
    return State().safeArea;
}

void Screen::SetSize(int width, int height) {
    State().width = std::max(width, 0);
    State().height = std::max(height, 0);
    // Must follow both assignments, as Bounds reads the new size. Call SetSafeArea after SetSize,
    // or its area is overwritten here.
    State().safeArea = Bounds();
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

void Screen::Reset() {
    State() = ScreenState{};
}

Anchors Screen::SafeAreaAnchors() {
    if (width() <= 0 || height() <= 0) return {};
    Vec2 size{static_cast<float>(width()), static_cast<float>(height())};
    Rect area = safeArea();
    // An area from y 96 with height 1728 on a 1920 high screen gives 0.05 to 0.95.
    return {{area.x / size.x, area.y / size.y},
            {(area.x + area.width) / size.x, (area.y + area.height) / size.y}};
}

}  // namespace engine
