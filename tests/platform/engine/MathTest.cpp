/*
 * Pins the conventions of the engine's vector and quaternion maths: the order of Euler turns, the
 * range angles are read back in, and the results for opposite, vertical and zero directions.
 * Rotations are compared by what they do to a vector or as whole rotations, since different
 * numbers can describe the same one.
 */
#include <gtest/gtest.h>

#include "platform/engine/Math.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation: q and -q are one rotation.
void ExpectSameRotation(Quat a, Quat b) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations.
    EXPECT_NEAR(std::fabs(Quat::Dot(a, b)), 1.0f, 1e-4f);
}

struct Turn {
    Vec3 euler, vector, expected;
};

TEST(MathTest, EulerAnglesTurnZThenXThenY) {
    // Angles are in degrees, and the later rows tell the orders apart. For {90, 90, 0}, X first
    // takes forward to down, which Y leaves alone; Y first would take it to right, which X leaves
    // alone.
    for (const Turn& t : {
             Turn{{0, 90, 0}, Vec3::Forward(), Vec3::Right()}, Turn{{0, 90, 0}, Vec3::Right(), Vec3::Back()},
             Turn{{90, 0, 0}, Vec3::Forward(), Vec3::Down()}, Turn{{0, 0, 90}, Vec3::Right(), Vec3::Up()},
             Turn{{90, 90, 0}, Vec3::Forward(), Vec3::Down()},   // X before Y
             Turn{{0, 90, 90}, Vec3::Up(), Vec3::Forward()},     // Z before Y
             Turn{{90, 0, 90}, Vec3::Right(), Vec3::Forward()},  // Z before X
         }) {
        SCOPED_TRACE(::testing::Message() << t.euler.x << ", " << t.euler.y << ", " << t.euler.z);
        ExpectNear(Quat::Euler(t.euler) * t.vector, t.expected);
    }
}

TEST(MathTest, EulerAnglesReadBackIntoTheSameRotation) {
    for (Vec3 e : {Vec3{10, 20, 30}, Vec3{-10, 200, 5}, Vec3{89, 45, 0}, Vec3{90, 30, 0}, Vec3{-90, 30, 0},
                   Vec3{90, 0, 40}, Vec3{0, 0, 0}, Vec3{180, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << e.x << ", " << e.y << ", " << e.z);
        Quat q = Quat::Euler(e);
        Vec3 back = q.EulerAngles();
        // At a pitch of 90 or -90 yaw and roll share an axis, so other angles may come back for
        // the same rotation.
        ExpectSameRotation(Quat::Euler(back), q);
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
    ExpectNear(Quat::Euler({10, 20, 30}).EulerAngles(), {10, 20, 30}, 1e-3f);
    ExpectNear(Quat::Euler({-10, 0, 0}).EulerAngles(), {350, 0, 0}, 1e-3f);
}

TEST(MathTest, LookRotationFacesForwardWithUpAsCloseAsItCan) {
    for (Vec3 forward : {Vec3{1, 0, 0}, Vec3{0, 0, -3}, Vec3{1, 1, 0}, Vec3{0, 1, 0}, Vec3{0, -2, 0}}) {
        SCOPED_TRACE(::testing::Message() << forward.x << ", " << forward.y << ", " << forward.z);
        Quat q = Quat::LookRotation(forward);
        ExpectNear(q * Vec3::Forward(), forward.Normalized());
        // Roll has no meaning when looking straight up or down, so {0, 1, 0} and {0, -2, 0} skip
        // this part.
        if (std::fabs(forward.Normalized().y) < 0.99f) {
            Vec3 up = q * Vec3::Up();
            EXPECT_GT(up.y, 0.0f);
            EXPECT_NEAR(Vec3::Dot(q * Vec3::Right(), Vec3::Up()), 0.0f, 1e-4f) << "no roll";
        }
    }
    ExpectSameRotation(Quat::LookRotation(Vec3{}), Quat::Identity());
}

TEST(MathTest, FromToRotationTurnsOneDirectionOntoAnotherEvenWhenOpposite) {
    for (auto [from, to] :
         {std::pair{Vec3::Forward(), Vec3::Right()}, std::pair{Vec3{1, 2, 3}, Vec3{-3, 0, 1}},
          std::pair{Vec3::Right(), Vec3::Left()}, std::pair{Vec3::Up(), Vec3::Down()}}) {
        SCOPED_TRACE(::testing::Message() << to.x << ", " << to.y << ", " << to.z);
        // Opposite directions leave the axis open, so only the landing direction is checked.
        ExpectNear(Quat::FromToRotation(from, to) * from.Normalized(), to.Normalized());
    }
}

TEST(MathTest, SlerpTakesTheShorterWay) {
    Quat a = Quat::Euler({0, 10, 0});
    Quat b = Quat::Euler({0, 350, 0});
    Quat negatedB{-b.x, -b.y, -b.z, -b.w};
    // From 10 to 350 the short way is 20 degrees through 0, which makes the midpoint the identity.
    // Negating b flips the sign of the dot product but must not change the result.
    for (Quat to : {b, negatedB}) {
        ExpectSameRotation(Quat::Slerp(a, to, 0.5f), Quat::Identity());
        EXPECT_NEAR(Quat::Angle(a, to), 20.0f, 1e-2f);
    }
    ExpectSameRotation(Quat::RotateTowards(a, b, 5.0f), Quat::Euler({0, 5, 0}));
}

TEST(MathTest, DeltaAngleIsTheShortestSignedDifference) {
    struct Case {
        float current, target, delta;
    };
    // Half a turn comes out as +180 from either side, and whole turns drop out: 30 - 720 is -690,
    // and two turns more give 30.
    for (const Case& c : {Case{10, 30, 20}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180},
                          Case{0, -180, 180}, Case{720, 30, 30}}) {
        EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
    }
}

}  // namespace
}  // namespace engine
