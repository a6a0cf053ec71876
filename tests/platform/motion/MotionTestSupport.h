// Helpers shared by the tests of the motion components.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

namespace engine::testing {

// A frame length that sums exactly, so ends land on a known frame.
inline constexpr float kExactFrame = 1.0f / 16.0f;

inline void Steps(Engine& engine, int frames, float dt = kExactFrame) {
    for (int i = 0; i < frames; ++i) engine.Step(dt);
}

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
