/*
 * Draws a level's title and goal centred at the top of the safe area, working them out from the
 * scene on each call. LevelHeadingOf decides whether there is a heading at all, from a number in
 * the scene's name and the presence of a certain component. DrawLevelHeading then measures both
 * lines and gives way if the game's UI already shows text in that place.
 */
#include "platform/frontend/LevelHeading.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/engine/Engine.h"
#include "platform/frontend/GameWindow.h"
#include "platform/frontend/UiDrawer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElements.h"

namespace engine::frontend {

namespace {
// Compared with TypeName as text, so it has to match the component's reported name exactly.
constexpr std::string_view kConductorType = "Game";
constexpr Color kTitleColor{0.92f, 0.86f, 0.74f, 1};
constexpr Color kGoalColor{0.75f, 0.7f, 0.62f, 1};
constexpr Color kShadow{0, 0, 0, 0.8f};
constexpr float kTitleSize = 20.0f;
constexpr float kGoalSize = 14.0f;
constexpr float kMargin = 10.0f;

void ShadowedText(Painter& painter, std::string_view text, Vec2 topLeft, float size, Color color) {
    // The shadow goes first, so the text lands on top of it.
    painter.Text(text, topLeft + Vec2{1, 1}, size, kShadow);
    painter.Text(text, topLeft, size, color);
}

bool IsDigit(char c) {
    // isdigit is undefined for most negative values, which a plain char can hold, hence the cast.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool Overlap(PixelRect a, PixelRect b) {
    // Strict comparisons, so rectangles that only share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The level's own UI may put its title up there (a presentation piece does); it is not drawn over.
bool UiShowsTextIn(const Engine& engine, PixelRect area) {
    const float screenHeight = static_cast<float>(Screen::height());
    for (const UiElement& element : CollectUiElements(engine)) {
        const Text* text = element.object->GetComponent<Text>();
        // Disabled texts, and ones with nothing visible after parsing, do not hold the heading
        // back.
        if (text && text->enabled() && !text->Parsed().visible.empty() &&
            Overlap(UiDrawer::ToWindow(element.screenRect, screenHeight), area))
            return true;
    }
    return false;
}

}  // namespace

// Reads the first run of digits only: "Level12b3" gives 12. No digits, zero, or a number too big
// for int gives nothing.
std::optional<int> LevelNumberIn(std::string_view name) {
    const char* first = std::find_if(name.data(), name.data() + name.size(), IsDigit);
    const char* last = std::find_if_not(first, name.data() + name.size(), IsDigit);
    int number = 0;
    auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end == first || number <= 0) return std::nullopt;
    return number;
}

std::optional<LevelHeading> LevelHeadingOf(const Engine& engine) {
    std::optional<int> number = LevelNumberIn(engine.ActiveSceneName());
    if (!number) return std::nullopt;
    for (const Component* c : engine.FindObjectsOfType<Component>())
        if (c->TypeName() == kConductorType) return LevelHeading{"Level " + std::to_string(*number)};
    return std::nullopt;
}

void DrawLevelHeading(const Engine& engine, Painter& painter) {
    std::optional<LevelHeading> heading = LevelHeadingOf(engine);
    if (!heading) return;
    const Vec2 size = painter.Size();
    const float scale = AuthoredScale(size);
    const PixelRect safe = UiDrawer::ToWindow(Screen::safeArea(), static_cast<float>(Screen::height()));
    const float middle = safe.x + safe.width * 0.5f, top = safe.y + kMargin * scale;
    const float titleSize = kTitleSize * scale, goalSize = kGoalSize * scale,
                goalTop = top + titleSize + 4 * scale;
    const float halfWidth =
        std::max(painter.TextWidth(heading->title, titleSize), painter.TextWidth(heading->goal, goalSize)) *
        0.5f;
    // The area is as wide as the wider line. At scale 1 with the safe area starting at y 0 it runs
    // from y 10 to 48: title 20, gap 4, goal 14.
    if (UiShowsTextIn(engine, {middle - halfWidth, top, 2 * halfWidth, goalTop + goalSize - top})) return;
    auto centred = [&](std::string_view text, float y, float textSize, Color color) {
        ShadowedText(painter, text, {middle - painter.TextWidth(text, textSize) * 0.5f, y}, textSize, color);
    };
    centred(heading->title, top, titleSize, kTitleColor);
    centred(heading->goal, goalTop, goalSize, kGoalColor);
}

}  // namespace engine::frontend
