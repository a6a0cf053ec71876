// The level's number and goal, shown at the top of a level's window. A level
// is a scene with a conductor (a `Game` component) whose name carries its
// number, as the conductor reads it; the lobby and menus have none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/frontend/Painter.h"

namespace engine {
class Engine;
}

namespace engine::frontend {

inline constexpr std::string_view kLevelGoal = "Find the way out";

struct LevelHeading {
    std::string title;
    std::string_view goal = kLevelGoal;
};

// The first whole number in a scene's name; none when it has no positive one.
std::optional<int> LevelNumberIn(std::string_view sceneName);
std::optional<LevelHeading> LevelHeadingOf(const Engine& engine);
// Centred at the top of the screen's safe area, between the corners' buttons and
// clear of a notch, scaled with the window; not where the level's UI shows a
// text of its own.
void DrawLevelHeading(const Engine& engine, Painter& painter);

}  // namespace engine::frontend
