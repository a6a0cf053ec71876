/*
 * Checks where a path component gets its spline from: points set in code, the child objects, or
 * scene data. Each test builds its own engine and reads the result through spline(), in world
 * space.
 */
#include <gtest/gtest.h>

#include "MotionTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/motion/SplinePath.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace engine {
namespace {

using testing::ExpectNear;

TEST(SplinePath, PointsAreGivenInThePathObjectsSpace) {
    Engine engine;
    GameObject& object = engine.CreateObject("path");
    object.transform().SetPosition({0, 0, 5});
    object.transform().SetEulerAngles({0, 90, 0});
    auto& path = object.AddComponent<SplinePath>();
    path.SetPoints({{0, 0, 0}, {0, 0, 10}}, false);

    EXPECT_NEAR(path.spline().Length(), 10.0f, 1e-4f);
    // A turn of 90 degrees about y carries the local point (0, 0, 10) to (10, 0, 0), and the
    // object's position adds 5 along z. The length stays 10 because the object is not scaled.
    ExpectNear(path.spline().EvaluatePosition(1.0), {10, 0, 5});
}

TEST(SplinePath, WithoutPointsItRunsThroughTheChildrenInOrder) {
    Engine engine;
    GameObject& object = engine.CreateObject("path");
    auto& path = object.AddComponent<SplinePath>();
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{4, 0, 0}, Vec3{4, 0, 4}})
        engine.CreateObject("point", &object.transform()).transform().SetPosition(p);

    const Spline& spline = path.spline();
    ASSERT_EQ(spline.Points().size(), 3u);
    ExpectNear(spline.EvaluatePosition(0.0), {0, 0, 0});
    ExpectNear(spline.EvaluatePosition(1.0), {4, 0, 4});
    // The two legs are equally long, so the middle child lies about halfway along.
    EXPECT_NEAR(spline.NearestPercent({4, 0, 0}), 0.5, 0.05);
}

TEST(SplinePath, ScenesGiveItsPointsAndClosedFlag) {
    Engine engine;
    testing::SceneBuilder()
        .Object(1, "Loop")
        .With("SplinePath", {{"_points", {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}}, {"_closed", true}})
        .Instantiate(engine, "loop");
    auto* path = engine.FindObjectOfType<SplinePath>();
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->spline().IsClosed());
    // On a closed path percent 1.0 is the first point again, not the fourth.
    ExpectNear(path->spline().EvaluatePosition(1.0), {0, 0, 0});
    // The four chords add up to 8; the curve bulges beyond them and must be longer.
    EXPECT_GT(path->spline().Length(), 8.0f);
}

}  // namespace
}  // namespace engine
