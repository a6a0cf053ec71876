// The scene names the game relies on: boot, lobby, and levels named by their
// number ("Level 7"). They must agree with the scenes in content/Build.json.
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view SCENE_BOOT = "Boot";
inline constexpr std::string_view SCENE_LOBBY = "Lobby";
inline constexpr std::string_view SCENE_LEVEL_PREFIX = "Level ";
// The characters that split a scene name into the pieces searched for the
// level number; a run of them is one split.
inline constexpr std::string_view SCENE_NAME_SEPARATORS = " _";

std::string LevelSceneName(int levelNumber);

// The first piece of the name that reads as a 32-bit decimal integer (blanks
// around it and a sign allowed); 0 when there is none.
int ParseNamberLevel(std::string_view sceneName);

}  // namespace game
