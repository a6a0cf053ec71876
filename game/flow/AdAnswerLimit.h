// How long the game waits, in unscaled seconds, for an ad it asked for to
// close or fail before it resumes by itself: longer than any ad runs, short
// enough that an ad network that never answers cannot keep the game paused.
#pragma once

namespace game {

inline constexpr float AD_ANSWER_LIMIT_SECONDS = 120.0f;

}  // namespace game
