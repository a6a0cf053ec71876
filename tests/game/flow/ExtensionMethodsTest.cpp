/*
 * Calls the small helpers for objects, lists, maps, vectors and bodies directly, with ordinary
 * input and with the empty, missing or zero input they have to survive. The random tests seed the
 * generator first so that their results repeat. The log catcher stands beside the engine because
 * some helpers report bad input as a logged error.
 */
#include "game/flow/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/engine/TestSupport.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vec2;
using engine::Vec3;
namespace em = ExtensionMethods;

class ExtensionMethodsTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is destroyed after it and still exists while the engine
    // shuts down.
    engine::testing::LogCatcher log;
    engine::Engine engine;
};

TEST_F(ExtensionMethodsTest, ActivateAndDeactivateIgnoreMissingAndDestroyedObjects) {
    engine::GameObject& go = engine.CreateObject("go");
    engine::Handle<engine::GameObject> handle(go);
    em::Deactivate(handle);
    EXPECT_FALSE(go.activeSelf());
    em::Activate(handle);
    EXPECT_TRUE(go.activeSelf());

    engine.Destroy(go);
    // Destruction completes with this step; from then on the handle tests false and the helpers
    // have nothing to act on.
    engine.Step(0.02f);
    EXPECT_FALSE(handle);
    em::Deactivate(handle);
    em::Activate(static_cast<engine::GameObject*>(nullptr));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ExtensionMethodsTest, RandomItemOfOneIsThatOneAndOfNoneIsLoggedAndEmpty) {
    engine::Random::InitState(7);
    std::vector<int> one{42};
    ASSERT_NE(em::RandomItem(one), nullptr);
    EXPECT_EQ(*em::RandomItem(one), 42);

    std::vector<int> none;
    EXPECT_EQ(em::RandomItem(none), nullptr);
    EXPECT_FALSE(em::RemoveRandom(none).has_value());
    // One error comes from RandomItem and one from RemoveRandom; the draws on the one-element list
    // log nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(ExtensionMethodsTest, RandomItemReachesEveryElementAndRemoveRandomTakesItOut) {
    engine::Random::InitState(11);
    std::vector<int> list{1, 2, 3};
    // Four slots let the values 1 to 3 serve as indexes directly; slot 0 stays unused.
    std::vector<bool> seen(4, false);
    for (int i = 0; i < 200; ++i) seen[static_cast<size_t>(*em::RandomItem(list))] = true;
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);

    // Each successful call takes one item out, and the loop ends when the empty list yields no
    // value. Sorted, the draws must equal the original three, with none lost or drawn twice.
    std::vector<int> drawn;
    while (auto item = em::RemoveRandom(list)) drawn.push_back(*item);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(list.empty());
}

TEST_F(ExtensionMethodsTest, ShuffleKeepsTheElementsAndLeavesShortListsAlone) {
    engine::Random::InitState(3);
    std::vector<int> none, one{5};
    em::Shuffle(none);
    em::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{5});

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = many;
    em::Shuffle(shuffled);
    // Relies on the fixed seed, since a shuffle may by chance return the original order.
    EXPECT_NE(shuffled, many);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
}

TEST_F(ExtensionMethodsTest, IncrementCountsOnlyKnownKeysAndIncrementOrAddAddsNewOnes) {
    std::map<std::string, int> counts{{"a", 1}};
    em::Increment(counts, std::string("a"));
    // The key b is unknown here, so Increment logs an error and adds nothing. The two
    // IncrementOrAdd calls then take it from absent to 1 to 2.
    em::Increment(counts, std::string("b"));
    em::IncrementOrAdd(counts, std::string("b"));
    em::IncrementOrAdd(counts, std::string("b"));
    EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 2}, {"b", 2}}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Increment"));
}

TEST_F(ExtensionMethodsTest, RotateTurnsCounterClockwise) {
    Vec2 turned = em::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
}

TEST_F(ExtensionMethodsTest, LookAtYTurnsAboutTheVerticalOnly) {
    engine::Transform& t = engine.CreateObject("t").transform();
    // Seen from the origin, the target's height of 10 is dropped, which leaves the direction (3,
    // 0, 0) and a forward of (1, 0, 0).
    em::LookAtY(t, {3, 10, 0});
    EXPECT_NEAR(t.forward().x, 1, 1e-5);
    EXPECT_NEAR(t.forward().y, 0, 1e-5);
    // straight above: no direction to turn to, so the rotation stays
    em::LookAtY(t, {0, 5, 0});
    EXPECT_NEAR(t.forward().x, 1, 1e-5);
}

TEST_F(ExtensionMethodsTest, ResetTransformationAndTheCoordinateSetters) {
    engine::Transform& parent = engine.CreateObject("p").transform();
    parent.SetPosition({1, 1, 1});
    engine::Transform& t = engine.CreateObject("t", &parent).transform();
    t.SetLocalPosition({2, 3, 4});
    t.SetLocalScale({2, 2, 2});
    t.SetLocalEulerAngles({0, 90, 0});
    // The parent's offset of 1 puts the child at (3, 4, 5) in the world. SetY works in world space
    // and gives (3, 7, 5), which is local y 6; SetLocalZ then changes the local z alone.
    EXPECT_EQ(em::SetY(t, 7), (Vec3{3, 7, 5}));
    em::SetLocalZ(t, 0);
    EXPECT_EQ(t.localPosition(), (Vec3{2, 6, 0}));

    em::ResetTransformation(t);
    // The world position is reset, not the local one, while rotation and scale are checked in
    // local terms.
    EXPECT_EQ(t.position(), Vec3::Zero());
    EXPECT_EQ(t.localRotation(), engine::Quat::Identity());
    EXPECT_EQ(t.localScale(), Vec3::One());
}

TEST_F(ExtensionMethodsTest, DestroyChildrenRemovesEveryChildAtTheEndOfTheFrame) {
    engine::Transform& parent = engine.CreateObject("p").transform();
    for (int i = 0; i < 3; ++i) engine.CreateObject("c", &parent);
    EXPECT_EQ(em::GetTopLevelChildren(parent).size(), 3u);
    em::DestroyChildren(parent);
    engine.Step(0.02f);
    EXPECT_EQ(parent.childCount(), 0);
}

TEST_F(ExtensionMethodsTest, NormalizeVelocityKeepsTheDirectionAndAStandingBodyStands) {
    auto& body = engine.CreateObject("body").AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({3, 0, 4});
    // The speed of (3, 0, 4) is 5, so reaching 10 doubles it to (6, 0, 8). A zero velocity has no
    // direction and stays zero.
    em::NormalizeVelocity(body, 10);
    EXPECT_NEAR(body.velocity().x, 6, 1e-4);
    EXPECT_NEAR(body.velocity().z, 8, 1e-4);
    body.SetVelocity({});
    em::NormalizeVelocity(body, 10);
    EXPECT_EQ(body.velocity(), Vec3::Zero());
}

}  // namespace
}  // namespace game
