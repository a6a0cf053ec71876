// The offset of a punch: a kick away from the rest value that swings back and
// forth and dies out, for feedback such as a button's scale pop.
#pragma once

namespace engine {

// Offset from rest at normalised time t01:
//   strength * (1 - t) * w,  with w = sin(pi * vibrato * t),
// where negative swings of w are scaled by elasticity. vibrato counts the
// swings (half waves) over the punch and is at least 1; elasticity in [0, 1]
// is how far the swings go back past the rest value (0: never, 1: as far as
// forward). The offset is exactly 0 at and outside t = 0 and t = 1.
float PunchValue(float t01, float strength, int vibrato, float elasticity);

}  // namespace engine
