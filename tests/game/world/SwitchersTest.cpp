// The two-sided lever, the objects switched by a finish and the follower, on a
// level built from the content's templates and touched by the player.
#include "game/world/KeptInteractItems.h"
#include "game/world/SwitchObjects.h"
#include "game/world/SwitcherIntearactItem.h"
#include "game/world/SynchPosition.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/world/RoadFixture.h"

namespace game {
namespace {

using testing::Interactable;

// The two tasks switch input control off and then on again, so an item that works through the list
// to its end leaves control switched on.
constexpr const char* kPull =
    R"([{"taskType": "SwitchInputControl", "task": {"state": false}},
        {"taskType": "SwitchInputControl", "task": {"state": true}}])";

class SwitchersTest : public testing::RoadFixture {
protected:
    // Components refer to other objects by id: the lever at 310 takes 300 as its forward side and
    // 301 as its back, and the object at 320 follows that same forward side. Lamp and Shards start
    // inactive, so finding them active later shows that the switch ran. The null in _forActivate
    // is the missing object that one test relies on.
    void SetUp() override {
        Build(Interactable(300, "LeverUp", "SimpleInteractItem", "{}", "[4, 0, 0]", kPull) + ", " +
              Interactable(301, "LeverDown", "SimpleInteractItem", "{}", "[-4, 0, 0]", kPull) + ", " +
              Interactable(302, "Vase", "Item", "{}", "[0, 0, 6]", kPull) + R"(,
              {"id": 310, "name": "Lever", "components": [{"type": "SwitcherIntearactItem",
                  "fields": {"_forward": 300, "_back": 301}}]},
              {"id": 320, "name": "LightUp", "components": [{"type": "SwitchObjects",
                  "fields": {"_interactItem": 300, "_forActivate": [321, null], "_forDeactivate": [322]}}]},
              {"id": 321, "name": "Lamp", "active": false},
              {"id": 322, "name": "Dark"},
              {"id": 323, "name": "VaseGone", "components": [{"type": "SwitchObjects",
                  "fields": {"_interactItem": 302, "_forActivate": [324]}}]},
              {"id": 324, "name": "Shards", "active": false})");
        // The subscription has to follow Build, because the items must exist to be found.
        // Capturing side by value copies a pointer to a string literal, which stays valid for the
        // whole program. The vase's finish is not recorded.
        for (const char* side : {"LeverUp", "LeverDown"})
            Find<InteractItemBase>(side)->onFinished.Subscribe([this, side] { finishes.emplace_back(side); });
    }
    bool Usable(const char* side) const { return Object(side)->GetComponent<engine::Collider>()->enabled(); }
    // Stepping away ends the contact, so a second Use of the same side starts a new one.
    void Use(const char* side) {
        Touch(side);
        Run(0.3f);
        StepAway();
    }

    std::vector<std::string> finishes;
};

TEST_F(SwitchersTest, TheLeverSidesTakeTurnsAndOnlyOneAcceptsContactAtATime) {
    EXPECT_TRUE(Usable("LeverUp"));
    EXPECT_FALSE(Usable("LeverDown"));
    Use("LeverDown");
    EXPECT_TRUE(finishes.empty()) << "the back side waits for the forward one";

    Use("LeverUp");
    EXPECT_FALSE(Usable("LeverUp"));
    EXPECT_TRUE(Usable("LeverDown"));
    // This touch falls on the side that was just used. Were it accepted and the lever turned back,
    // the next touch would meet a disabled LeverDown, and the search for that name in finishes
    // would fail.
    Use("LeverUp");
    Use("LeverDown");
    EXPECT_TRUE(Usable("LeverUp"));
    EXPECT_FALSE(Usable("LeverDown"));
    Use("LeverUp");
    // front() and back() are undefined on an empty vector, so the test stops here if nothing
    // finished.
    ASSERT_FALSE(finishes.empty());
    EXPECT_EQ(finishes.front(), "LeverUp");
    EXPECT_EQ(finishes.back(), "LeverUp");
    EXPECT_NE(std::find(finishes.begin(), finishes.end(), "LeverDown"), finishes.end());
    EXPECT_TRUE(Exists("LeverUp")) << "a lever side stays in the scene";
}

TEST_F(SwitchersTest, SwitchHandsTheTurnToTheOtherSideAndBack) {
    auto* lever = Find<SwitcherIntearactItem>("Lever");
    lever->Switch();
    EXPECT_FALSE(Usable("LeverUp"));
    EXPECT_TRUE(Usable("LeverDown"));
    lever->Switch();
    EXPECT_TRUE(Usable("LeverUp"));
    EXPECT_FALSE(Usable("LeverDown"));
}

TEST_F(SwitchersTest, TheLeversFinishShowsAndHidesItsObjectsSkippingAMissingOne) {
    Use("LeverUp");
    EXPECT_TRUE(Object("Lamp")->activeSelf());
    EXPECT_FALSE(Object("Dark")->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

// The component sits on VaseGone, a separate object, so it is still there to switch Shards when
// the vase itself goes.
TEST_F(SwitchersTest, AnItemThatLeavesTheSceneOnFinishingStillSwitchesItsObjects) {
    Use("Vase");
    EXPECT_FALSE(Exists("Vase"));
    EXPECT_TRUE(Object("Shards")->activeSelf());
}

class SynchPositionTest : public testing::GameTest, public ::testing::WithParamInterface<bool> {};

// The lantern starts at height 1 + 1 = 2, at (0, 2, 0), which is (-1, 2, -1) from the cart. With
// the cart at (3, 1, 4) the follower belongs at (2, 3, 3), or at height 2 when height is ignored.
TEST_P(SynchPositionTest, KeepsItsOffsetFromTheTargetAndLeavesItsHeightAloneWhenToldTo) {
    bool ignoreHeight = GetParam();
    engine::SceneFile::Parse(R"({"objects": [
        {"id": 1, "name": "Cart", "position": [1, 0, 1]},
        {"id": 2, "name": "Shelf", "position": [0, 1, 0]},
        {"id": 3, "name": "Lantern", "parent": 2, "position": [0, 1, 0], "components": [
            {"type": "SynchPosition", "fields": {"_target": 1, "_resetParentOnStart": true,
                "_ignoreHeight": )" +
                                 std::string(ignoreHeight ? "true" : "false") + R"(}}]}]})",
                             "follow")
        ->Instantiate(engine, nullptr);
    engine::Transform& lantern = engine.FindObject("Lantern")->transform();
    // No frame has run since Instantiate, so the detaching must already have happened by the time
    // it returns.
    EXPECT_EQ(lantern.parent(), nullptr);
    EXPECT_NEAR(lantern.position().y, 2.0f, 1e-5f) << "detached where it stood";
    engine.FindObject("Cart")->transform().SetPosition({3, 1, 4});
    Run(2 * testing::kFrame);
    EXPECT_NEAR(lantern.position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(lantern.position().z, 3.0f, 1e-5f);
    EXPECT_NEAR(lantern.position().y, ignoreHeight ? 2.0f : 3.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Height, SynchPositionTest, ::testing::Bool());

}  // namespace
}  // namespace game
