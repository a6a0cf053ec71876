// The engine's shared random source: uniform draws for gameplay choices.
// Seeded from the system at start; tests seed it to make a run repeatable.
// Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive] (the bounds may come in either order).
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float value();
};

}  // namespace engine
