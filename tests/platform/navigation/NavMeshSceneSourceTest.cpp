/*
 * Checks how colliders become the boxes a navigation mesh is built from. The tests create objects
 * in a bare engine, without a scene file, and convert a single collider with NavBoxOf or collect
 * those of the whole engine with GatherNavMeshSource. Box colliders keep their rotation, while
 * spheres and capsules become boxes aligned with the world axes. The gathered boxes are sorted
 * into walkable ground and obstacles by each collider's role.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshSceneSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class NavMeshSceneSourceTest : public ::testing::Test {
protected:
    // Creates an object with one collider of type C and returns the collider, so the caller can go
    // on to shape it or switch it off. The position is in world space even under a parent: the
    // bench below is put at x = 10 beneath a room that is itself at x = 10, and stays there.
    template <class C>
    C& ColliderOn(const std::string& name, Vec3 position, NavigationRole role, Transform* parent = nullptr) {
        GameObject& o = engine.CreateObject(name, parent);
        o.transform().SetPosition(position);
        C& collider = o.template AddComponent<C>();
        collider.SetNavigation(role);
        return collider;
    }

    Engine engine;
};

// A box keeps its turn; its centre offset and its object's scale count.
TEST_F(NavMeshSceneSourceTest, ABoxColliderIsItsTurnedAndScaledBox) {
    GameObject& room = engine.CreateObject("Room");
    room.transform().SetPosition({10, 0, 0});
    room.transform().SetEulerAngles({0, 90, 0});
    BoxCollider& box =
        ColliderOn<BoxCollider>("Bench", {10, 1, 0}, NavigationRole::Obstacle, &room.transform());
    box.transform().SetLocalScale({2, 1, 1});
    box.SetSize({1, 2, 3});
    box.SetCenter({0.5f, 0, 0});

    NavBox nav = NavBoxOf(box);
    // Half of size times scale: x is 1 * 2 / 2 = 1, y is 2 / 2 = 1, z is 3 / 2 = 1.5. The scale
    // applies along the box's own axes, before the turn.
    ExpectNear(nav.halfExtents, {1, 1, 1.5f});
    ExpectNear(nav.center, {10, 1, -1});  // the local x offset, doubled, turned onto -z
    // The bench was given no turn of its own; these 90 degrees come from the room.
    EXPECT_NEAR(Quat::Angle(nav.rotation, Quat::Euler(0, 90, 0)), 0.0f, 0.01f);
}

TEST_F(NavMeshSceneSourceTest, SpheresAndCapsulesAreTheirUprightBoundingBoxes) {
    SphereCollider& ball = ColliderOn<SphereCollider>("Ball", {1, 2, 3}, NavigationRole::Obstacle);
    ball.SetRadius(0.75f);
    CapsuleCollider& log = ColliderOn<CapsuleCollider>("Log", {-2, 0.5f, 0}, NavigationRole::Obstacle);
    log.transform().SetEulerAngles({0, 0, 90});  // lying along x
    log.SetRadius(0.5f);
    log.SetHeight(4);

    NavBox ballBox = NavBoxOf(ball);
    ExpectNear(ballBox.center, {1, 2, 3});
    ExpectNear(ballBox.halfExtents, {0.75f, 0.75f, 0.75f});
    EXPECT_EQ(ballBox.rotation, Quat::Identity());

    NavBox logBox = NavBoxOf(log);
    ExpectNear(logBox.center, {-2, 0.5f, 0});
    // The height of 4 m includes the round ends, so it gives 2 m to each side along x, where the
    // turn laid the capsule. The radius gives the other two.
    ExpectNear(logBox.halfExtents, {2, 0.5f, 0.5f});
    // The turn is already in the extents. Returning it as well would stand the box upright again.
    EXPECT_EQ(logBox.rotation, Quat::Identity());
}

TEST_F(NavMeshSceneSourceTest, OnlyActiveEnabledCollidersWithARoleAreGathered) {
    ColliderOn<BoxCollider>("Floor", {0, -0.5f, 0}, NavigationRole::Walkable);
    ColliderOn<BoxCollider>("Wall", {0, 1, 3}, NavigationRole::Obstacle);
    ColliderOn<SphereCollider>("Boulder", {4, 1, 0}, NavigationRole::Obstacle);
    // This one and the next two must be left out, each for a different reason: no role, the
    // component disabled, the object inactive.
    ColliderOn<BoxCollider>("Unmarked", {0, 1, -3}, NavigationRole::None);
    ColliderOn<BoxCollider>("Switched Off", {0, 1, -5}, NavigationRole::Obstacle).SetEnabled(false);
    ColliderOn<BoxCollider>("Stored Away", {0, 1, -7}, NavigationRole::Walkable)
        .gameObject()
        .SetActive(false);

    NavMeshSource source = GatherNavMeshSource(engine);
    ASSERT_EQ(source.walkable.size(), 1u);
    ExpectNear(source.walkable[0].center, {0, -0.5f, 0});
    ASSERT_EQ(source.obstacles.size(), 2u);
    // The centres tell which colliders were taken, and they come in the order the objects were
    // created.
    ExpectNear(source.obstacles[0].center, {0, 1, 3});
    ExpectNear(source.obstacles[1].center, {4, 1, 0});
}

}  // namespace
}  // namespace engine
