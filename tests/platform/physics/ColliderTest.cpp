// Collider volumes, attachment to bodies, and the fields scenes set.
#include <gtest/gtest.h>

#include <filesystem>

#include "PhysicsTestSupport.h"
#include "platform/engine/SceneFile.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace engine::physicstest {
namespace {

// Compares each component by itself, so a failure shows which axis is off.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using Colliders = PhysicsTest;

TEST_F(Colliders, BoundsOfATurnedScaledBoxCoverItsCorners) {
    GameObject& o = Object("box", {1, 2, 3});
    o.transform().SetLocalScale({2, 1, 1});
    o.transform().SetRotation(Quat::Euler(0, 90, 0));
    auto& box = Box(o, {1, 2, 4});
    // The offset lies along the turn axis and y is not scaled, so the centre is simply one above
    // the object, at (1, 3, 3).
    box.SetCenter({0, 1, 0});
    Bounds b = box.bounds();
    ExpectNear(b.center, {1, 3, 3});
    // Scaled to 2 x 2 x 4, then turned a quarter about y: x and z swap.
    ExpectNear(b.extents, {2, 1, 1});
}

TEST_F(Colliders, SphereBoundsGrowWithTheLargestScale) {
    GameObject& o = Object("ball", {0, 0, 0});
    // A sphere cannot be stretched, so the largest factor applies to all axes: 0.5 * 3 = 1.5, even
    // along x where the scale is 1.
    o.transform().SetLocalScale({1, 3, 2});
    auto& sphere = o.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    ExpectNear(sphere.bounds().extents, {1.5f, 1.5f, 1.5f});
}

TEST_F(Colliders, CapsuleBoundsFollowItsDirection) {
    GameObject& o = Object("pill", {0, 0, 0});
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    // The height includes the round ends, so the extent along the capsule's direction is 3 / 2 =
    // 1.5 and the radius is not added to it.
    capsule.SetHeight(3);
    capsule.SetDirection(CapsuleDirection::Z);
    ExpectNear(capsule.bounds().extents, {0.5f, 0.5f, 1.5f});
    capsule.SetHeight(0.4f);  // shorter than its width: a sphere
    ExpectNear(capsule.bounds().extents, {0.5f, 0.5f, 0.5f});
}

TEST_F(Colliders, ACharacterControllerStaysUprightWhateverItsObjectsRotation) {
    GameObject& o = Object("player", {0, 0, 0});
    o.transform().SetRotation(Quat::Euler(90, 0, 0));
    auto& controller = o.AddComponent<CharacterController>();
    controller.SetCenter({0, 1, 0});
    // The centre turns with the object; the capsule does not.
    ExpectNear(controller.bounds().center, {0, 0, 1});
    // The half height of 1 is still along y; a capsule that turned with its object would have it
    // along z.
    ExpectNear(controller.bounds().extents, {0.5f, 1, 0.5f});
}

TEST_F(Colliders, BelongToTheNearestEnabledBodyAbove) {
    GameObject& root = Object("root", {0, 0, 0});
    Rigidbody& rootBody = Body(root);
    GameObject& arm = Object("arm", {0, 0, 0}, &root.transform());
    GameObject& hand = Object("hand", {0, 0, 0}, &arm.transform());
    auto& handBox = Box(hand, {1, 1, 1});
    EXPECT_EQ(handBox.attachedRigidbody(), &rootBody);
    // The lookup has to follow changes at once, as no step runs between them: a body added lower
    // in the hierarchy takes the collider over, and disabling that body hands it back to the one
    // above.
    Rigidbody& armBody = Body(arm);
    EXPECT_EQ(handBox.attachedRigidbody(), &armBody);
    armBody.SetEnabled(false);
    EXPECT_EQ(handBox.attachedRigidbody(), &rootBody);
    // With no body on the object or above it, the collider belongs to none.
    auto& loose = Box(Object("loose", {5, 0, 0}), {1, 1, 1});
    EXPECT_EQ(loose.attachedRigidbody(), nullptr);
}

TEST_F(Colliders, ScenesSetTheirFieldsByName) {
    std::filesystem::path scene =
        std::filesystem::path(DREADHOUSE_FIXTURES_DIR) / "physics/Scenes/Colliders.json";
    SceneFile::Load(scene)->Instantiate(engine, nullptr);

    auto* box = engine.FindObject("Exit")->GetComponent<BoxCollider>();
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), (Vec3{2, 2, 1}));
    EXPECT_EQ(box->center(), (Vec3{0, 1, 0}));
    // A mask holds one bit per layer, here layers 0 and 3.
    EXPECT_EQ(box->mask(), LayerBit(0) | LayerBit(3));
    EXPECT_EQ(box->navigation(), NavigationRole::Obstacle);

    // Values such as this radius differ from the component's default, 0.5 here, so a field that
    // the scene failed to set would be noticed.
    auto* sphere = engine.FindObject("Ball")->GetComponent<SphereCollider>();
    EXPECT_EQ(sphere->radius(), 0.25f);
    EXPECT_EQ(sphere->navigation(), NavigationRole::None);

    auto* capsule = engine.FindObject("Pillar")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->radius(), 0.3f);
    EXPECT_EQ(capsule->height(), 4.0f);
    EXPECT_EQ(capsule->direction(), CapsuleDirection::X);
    EXPECT_EQ(engine.FindObject("Floor")->GetComponent<BoxCollider>()->navigation(),
              NavigationRole::Walkable);

    auto* body = engine.FindObject("Ball")->GetComponent<Rigidbody>();
    // The default mass is 1, so 3 has to come from the scene.
    EXPECT_EQ(body->mass(), 3.0f);
    EXPECT_EQ(body->drag(), 0.5f);
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);

    // The step offset and slope limit below differ from the defaults of 0.3 and 45 for the same
    // reason. The centre at 0.9 is half the height of 1.8, which keeps the capsule's lowest point
    // at the object's origin.
    auto* controller = engine.FindObject("Player")->GetComponent<CharacterController>();
    EXPECT_EQ(controller->radius(), 0.4f);
    EXPECT_EQ(controller->height(), 1.8f);
    EXPECT_EQ(controller->stepOffset(), 0.2f);
    EXPECT_EQ(controller->skinWidth(), 0.05f);
    EXPECT_EQ(controller->slopeLimit(), 30.0f);
    EXPECT_EQ(controller->center(), (Vec3{0, 0.9f, 0}));
}

// A rejected value does not stop the load: the object and both components still exist, and the
// field keeps the value it had. Zero is already out of range for a mass.
TEST_F(Colliders, OutOfRangeValuesInASceneKeepTheDefaultWithAWarning) {
    testing::SceneBuilder()
        .Object(1, "Bad")
        .With("SphereCollider", {{"radius", -1}})
        .With("Rigidbody", {{"mass", 0}})
        .Instantiate(engine, "Bad.json");
    GameObject* bad = engine.FindObject("Bad");
    EXPECT_EQ(bad->GetComponent<SphereCollider>()->radius(), 0.5f);
    EXPECT_EQ(bad->GetComponent<Rigidbody>()->mass(), 1.0f);
    // Exactly one warning for each rejected field, so a repeated warning or an unrelated one fails
    // the test as well.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace engine::physicstest
