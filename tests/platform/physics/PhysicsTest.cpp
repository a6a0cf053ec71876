// Ray casts.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"

namespace engine::physicstest {
namespace {

class Raycasts : public PhysicsTest {
protected:
    Raycasts() {
        // The boxes line up on the z axis, so a ray from the origin along +z meets the trigger
        // first, then "near", then "far".
        BoxAt("near", {0, 0, 5}, {2, 2, 2}).SetLayer(3);  // face at z = 4
        BoxAt("far", {0, 0, 10}, {2, 2, 2});              // face at z = 9
        BoxAt("zone", {0, 0, 2}, {2, 2, 2}, true);        // a trigger, face at z = 1
        Steps(1);                                         // takes in the layer
    }
    bool Cast(std::uint32_t mask, RaycastHit& hit, float maxDistance = 100,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) {
        // The direction has length 2 on purpose. The tests expect 4 for a face at z = 4, so
        // distances are in world units and don't scale with the direction's length.
        return Physics::Raycast({0, 0, 0}, {0, 0, 2}, maxDistance, mask, hit, triggers);
    }
};

TEST_F(Raycasts, ReportTheFirstColliderWithPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Cast(kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
}

TEST_F(Raycasts, SkipLayersOutsideTheMask) {
    RaycastHit hit;
    // With layer 3 masked out, the ray has to pass through "near" and go on to the face at z = 9.
    ASSERT_TRUE(Cast(~LayerBit(3), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "far");
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
    EXPECT_FALSE(Cast(LayerBit(7), hit));
}

TEST_F(Raycasts, SeeTriggersOnlyWhenAsked) {
    RaycastHit hit;
    ASSERT_TRUE(Cast(kAllLayers, hit, 100, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject().name(), "zone");
    EXPECT_NEAR(hit.distance, 1, 1e-3f);
}

TEST_F(Raycasts, StopAtTheirLength) {
    RaycastHit hit;
    // The nearest solid face is at 4, so a ray of 3.9 falls just short and one of 4.1 just reaches
    // it.
    EXPECT_FALSE(Cast(kAllLayers, hit, 3.9f));
    EXPECT_TRUE(Cast(kAllLayers, hit, 4.1f));
}

TEST_F(Raycasts, JudgeEachColliderOfABodyByItsOwnLayer) {
    GameObject& root = Object("root", {0, 0, 0});
    Body(root);
    // "front" spans x = 2.5 to 3.5 and "back" 5.5 to 6.5, both under one body. If the mask were
    // applied to the body as a whole, the ray could not skip one box and still hit the other.
    GameObject& front = BoxAt("front", {3, 0, 0}, {1, 1, 1});
    front.transform().SetParent(&root.transform());
    front.SetLayer(3);
    BoxAt("back", {6, 0, 0}, {1, 1, 1}).transform().SetParent(&root.transform());
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, ~LayerBit(3), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "back");
    EXPECT_EQ(hit.collider->attachedRigidbody(), root.GetComponent<Rigidbody>());
}

TEST_F(Raycasts, SeeAColliderFromWhenItIsEnabledAndItsMoveAfterTheNextStep) {
    // This box spans z = 0.4 to 0.6, in front of "near". The first cast comes before any step, so
    // enabling a collider must be enough to make it visible.
    GameObject& late = BoxAt("late", {0, 0, 0.5f}, {0.2f, 0.2f, 0.2f});
    RaycastHit hit;
    ASSERT_TRUE(Cast(kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "late");
    late.transform().SetPosition({5, 0, 0});
    // The transform has moved but no step has run, so the cast still finds the box at its old
    // place.
    ASSERT_TRUE(Cast(kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "late");
    Steps(1);
    ASSERT_TRUE(Cast(kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
}

TEST_F(Raycasts, WithoutADirectionHitNothing) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::Zero(), 100, kAllLayers, hit));
}

}  // namespace
}  // namespace engine::physicstest
