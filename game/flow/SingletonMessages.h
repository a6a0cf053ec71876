// The error line every run-long singleton of the game writes when a second
// instance appears and removes itself.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view SINGLETON_DUPLICATE_MESSAGE = "A second instance of a run-long singleton was removed";

}  // namespace game
