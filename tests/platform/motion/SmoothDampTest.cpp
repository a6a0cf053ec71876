/*
 * Checks damped movement towards a target for numbers, angles and vectors. The caller owns the
 * velocity: each call reads it and writes it back, so the same variable must be passed on from
 * frame to frame. The tests cover one step worked out by hand, long runs at 60 frames per second,
 * the speed limit, and steps or smooth times of zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/motion/SmoothDamp.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(SmoothDamp, OneStepMatchesTheStandardFormula) {
    // omega = 2, x = 1, decay = 1 / 2.715; change = -1, temp = -1.
    float velocity = 0.0f;
    float value = SmoothDamp(0.0f, 1.0f, velocity, 1.0f, 0.5f);
    float decay = 1.0f / 2.715f;
    // The new value is the target plus (change + temp) * decay, 1 - 2 / 2.715 = 0.263, and the
    // velocity is (0 - omega * temp) * decay = 0.737.
    EXPECT_NEAR(value, 1.0f - 2.0f * decay, 1e-6f);
    EXPECT_NEAR(velocity, 2.0f * decay, 1e-6f);
}

TEST(SmoothDamp, ConvergesWithoutOvershooting) {
    float value = 0.0f;
    float velocity = 0.0f;
    // 180 frames are 3 seconds, ten times the smooth time.
    for (int frame = 0; frame < 180; ++frame) {
        value = SmoothDamp(value, 10.0f, velocity, 0.3f, kFrame);
        ASSERT_LE(value, 10.0f) << "frame " << frame;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(SmoothDamp, RespectsMaxSpeed) {
    constexpr float kMaxSpeed = 2.0f;
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        float next = SmoothDamp(value, 100.0f, velocity, 0.5f, kFrame, kMaxSpeed);
        // Speed is measured from the distance covered; the factor allows for rounding.
        ASSERT_LE((next - value) / kFrame, kMaxSpeed * 1.001f) << "frame " << frame;
        value = next;
    }
    EXPECT_GT(value, 5.0f);  // it did move, at close to the limit
    // 300 frames are 5 seconds, so at 2 units per second the value cannot pass 10.
    EXPECT_LE(value, 10.0f);
}

TEST(SmoothDamp, ZeroOrNegativeStepKeepsValueAndVelocity) {
    for (float dt : {0.0f, -kFrame}) {
        float velocity = 3.0f;
        EXPECT_EQ(SmoothDamp(4.0f, 9.0f, velocity, 0.2f, dt), 4.0f);
        EXPECT_EQ(velocity, 3.0f);

        // At the target this is where the overshoot branch would divide by dt.
        velocity = 0.0f;
        float value = SmoothDamp(9.0f, 9.0f, velocity, 0.2f, dt);
        EXPECT_EQ(value, 9.0f);
        EXPECT_EQ(velocity, 0.0f);

        Vec3 velocity3{1, 2, 3};
        Vec3 value3 = SmoothDamp(Vec3{1, 1, 1}, Vec3{1, 1, 1}, velocity3, 0.2f, dt);
        EXPECT_EQ(value3, (Vec3{1, 1, 1}));
        // Even at the target, a step without time leaves a non-zero velocity as it was.
        EXPECT_EQ(velocity3, (Vec3{1, 2, 3}));
    }
}

TEST(SmoothDamp, ZeroSmoothTimeStaysFinite) {
    float velocity = 0.0f;
    float value = SmoothDamp(0.0f, 1.0f, velocity, 0.0f, kFrame);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_TRUE(std::isfinite(velocity));
    // With no smooth time a single frame all but reaches the target.
    EXPECT_NEAR(value, 1.0f, 1e-3f);
}

TEST(SmoothDampAngle, TakesTheShortWayAcross360) {
    float angle = 350.0f;
    float velocity = 0.0f;
    // From 350 to 10 the short way is +20, so the angle rises.
    float first = SmoothDampAngle(angle, 10.0f, velocity, 0.2f, kFrame);
    EXPECT_GT(first, 350.0f);
    angle = first;
    for (int frame = 0; frame < 120; ++frame) angle = SmoothDampAngle(angle, 10.0f, velocity, 0.2f, kFrame);
    // The result is not wrapped: it settles at 370, the same direction as 10.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(SmoothDampVec3, ConvergesAndBoundsTheSpeedByLength) {
    constexpr float kMaxSpeed = 1.0f;
    const Vec3 target{30, 40, 0};
    Vec3 value;
    Vec3 velocity;
    for (int frame = 0; frame < 120; ++frame) {
        Vec3 next = SmoothDamp(value, target, velocity, 0.25f, kFrame, kMaxSpeed);
        // The limit applies to the length of the step. Limiting each axis separately would move x
        // and y equally and bend the path away from the 3 : 4 direction of the target.
        ASSERT_LE((next - value).Magnitude() / kFrame, kMaxSpeed * 1.001f) << "frame " << frame;
        value = next;
    }
    // Straight towards the target, not axis by axis.
    EXPECT_NEAR(Vec3::Angle(value, target), 0.0f, 1e-2f);

    // Starts the second run from rest, this time without a speed limit, so that 4 seconds are
    // enough to arrive.
    velocity = Vec3{};
    for (int frame = 0; frame < 240; ++frame) value = SmoothDamp(value, target, velocity, 0.25f, kFrame);
    EXPECT_NEAR(Vec3::Distance(value, target), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
