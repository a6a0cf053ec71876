/*
 * Checks the transform hierarchy: composing local and world poses, reparenting, change tracking,
 * and how active state and persistence pass from parent to child. Most pose checks share one
 * parent that is moved, turned and scaled at once, so a wrong order of those operations shows in
 * the numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Tells how often a component was switched on and off, which the active flag alone can't show.
class EnableCounter : public Component {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0, disables = 0;
};

class TransformTest : public ::testing::Test {
protected:
    // A parent at (1, 2, 3), turned 90 degrees about Y and scaled 2.
    Transform& MakeParent() {
        Transform& t = engine.CreateObject("parent").transform();
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalEulerAngles({0, 90, 0});
        t.SetLocalScale({2, 2, 2});
        return t;
    }
    testing::LogCatcher log;
    Engine engine;
};

TEST_F(TransformTest, TheWorldPoseComposesTheParentsPose) {
    Transform& parent = MakeParent();
    Transform& child = engine.CreateObject("child", &parent).transform();
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalEulerAngles({0, 90, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2), then moved by (1, 2, 3),
    // which gives (1, 2, 1).
    ExpectNear(child.position(), {1, 2, 1});
    // The two quarter turns about Y add up to a half turn, so +Z becomes -Z.
    ExpectNear(child.forward(), {0, 0, -1});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});

    // Takes a world position, from which the local one has to be worked out through the parent.
    child.SetPosition({0, 0, 0});
    ExpectNear(child.position(), {0, 0, 0});
    ExpectNear(child.localPosition(), parent.InverseTransformPoint({0, 0, 0}));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    Transform& parent = MakeParent();
    Transform& kept = engine.CreateObject("kept").transform();
    Transform& moved = engine.CreateObject("moved").transform();
    for (Transform* t : {&kept, &moved}) {
        t->SetLocalPosition({5, 0, 0});
        t->SetLocalEulerAngles({0, 0, 30});
    }
    kept.SetParent(&parent);
    // With false the local pose is kept and the world pose changes: (5, 0, 0) ends up at (1, 2,
    // -7) under this parent.
    moved.SetParent(&parent, false);

    ExpectNear(kept.position(), {5, 0, 0});
    ExpectNear(kept.up(), Quat::Euler({0, 0, 30}) * Vec3::Up());
    // The parent scales by 2, so keeping a world scale of 1 means the local scale was halved.
    ExpectNear(kept.lossyScale(), {1, 1, 1});
    ExpectNear(moved.localPosition(), {5, 0, 0});
    ExpectNear(moved.position(), parent.TransformPoint({5, 0, 0}));
    EXPECT_EQ(parent.childCount(), 2);
    EXPECT_EQ(parent.Find("moved"), &moved);
}

TEST_F(TransformTest, AChangeOfAPoseOrAParentAboveIsSeenBelowAndNowhereElse) {
    Transform& root = engine.CreateObject("root").transform();
    Transform& child = engine.CreateObject("child", &root).transform();
    Transform& other = engine.CreateObject("other").transform();
    Transform& newParent = engine.CreateObject("new parent").transform();
    // The entries run in order on the same root, and each must make a real change to the state the
    // earlier ones left. The last one can detach the root only because the one before it gave it a
    // parent.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"local position",
         [&] {
             root.SetLocalPosition({1, 0, 0});
         }},
        {"local rotation",
         [&] {
             root.SetLocalEulerAngles({0, 90, 0});
         }},
        {"local scale",
         [&] {
             root.SetLocalScale({2, 2, 2});
         }},
        {"world position",
         [&] {
             root.SetPosition({0, 3, 0});
         }},
        {"world rotation", [&] { root.SetRotation(Quat::Euler(0, 45, 0)); }},
        {"rotation by steps",
         [&] {
             root.Rotate({0, 10, 0});
         }},
        {"parent", [&] { root.SetParent(&newParent); }},
        {"parent, keeping the local pose", [&] { root.SetParent(nullptr, false); }},
    };
    for (const auto& [what, change] : changes) {
        const std::uint64_t before = Transform::LatestChange();
        // Nothing has moved since the stamp was taken, so a child that reports a change here would
        // make the later check meaningless.
        EXPECT_FALSE(child.ChangedSince(before)) << what;
        change();
        EXPECT_TRUE(root.ChangedSince(before)) << what;
        EXPECT_TRUE(child.ChangedSince(before)) << what;
        // An unrelated object must not be reported as changed.
        EXPECT_FALSE(other.ChangedSince(before)) << what;
    }
}

TEST_F(TransformTest, AParentCannotBecomeItsOwnDescendant) {
    Transform& a = engine.CreateObject("a").transform();
    Transform& b = engine.CreateObject("b", &a).transform();
    // b is already below a, so this would close a loop. The call leaves both parents as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(b.root(), &a);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveOrPersistentParentPassesThatOn) {
    GameObject& closed = engine.CreateObject("closed");
    closed.SetActive(false);
    GameObject& keeper = engine.CreateObject("keeper");
    engine.DontDestroyOnLoad(keeper);
    GameObject& item = engine.CreateObject("item");
    auto& counter = item.AddComponent<EnableCounter>();

    item.transform().SetParent(&closed.transform());
    EXPECT_FALSE(item.activeInHierarchy());
    // The item's own active flag isn't touched; the inactive parent alone disables its components.
    EXPECT_EQ(counter.disables, 1);

    item.transform().SetParent(&keeper.transform());
    EXPECT_TRUE(item.activeInHierarchy());
    // The first enable came when the component was added to the active item, the second from
    // moving under an active parent.
    EXPECT_EQ(counter.enables, 2);
    // The item was never marked itself; it takes persistence from the keeper.
    EXPECT_TRUE(item.IsPersistent());
}

}  // namespace
}  // namespace engine
