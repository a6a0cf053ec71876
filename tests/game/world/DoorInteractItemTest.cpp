// Doors driven through their own start on a receiver that the test calls back.
#include "game/world/DoorInteractItem.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/pipeline/FakeReceiver.h"

namespace game {
namespace {

using engine::LogLevel;

// Each test builds a small scene, starts the door on a FakeReceiver and then plays the animation's
// part by calling the receiver's held callbacks itself: held[0] is the action moment, held[1] the
// clip's end. Leaf angles, the blocker's collider and the finish count show what the door made of
// it. Build has to come first, since `receiver` is null until then.
class DoorInteractItemTest : public testing::GameTest {
protected:
    // A double door with two leaves and a blocker; `tasks` is its pipeline.
    SimpleDoor& Build(const std::string& tasks,
                      const std::string& openRotates = "[[0, -90, 0], [0, 90, 0]]") {
        // Both arguments are pasted in as raw JSON, so they must be valid arrays. Open angles pair
        // with `_doors` by index: LeftLeaf (2) takes [0, -90, 0] and RightLeaf (3) takes [0, 90,
        // 0].
        engine::SceneFile::Parse(R"({"objects": [
            {"id": 1, "name": "Door", "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 1]}},
                {"type": "PipelineTask", "fields": {"_tasks": )" +
                                     tasks + R"(}},
                {"type": "SimpleDoor", "fields": {"_doors": [2, 3], "_openRotates": )" +
                                     openRotates +
                                     R"(, "_colliders": [4], "_durationOpen": 1}}]},
            {"id": 2, "name": "LeftLeaf", "parent": 1},
            {"id": 3, "name": "RightLeaf", "parent": 1},
            {"id": 4, "name": "Blocker", "parent": 1, "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 0.2]}}]}]})",
                                 "door")
            ->Instantiate(engine, nullptr);
        receiver = &engine.CreateObject("Player").AddComponent<testing::FakeReceiver>();
        auto* door = engine.FindObjectOfType<SimpleDoor>();
        door->Init();
        door->onFinished.Subscribe([this] { ++finishes; });
        return *door;
    }
    // Folds angles above 180 into negative ones, so a leaf that reads back as 270 gives 270 - 360
    // = -90 and compares directly with its open angle.
    float Yaw(const char* leaf) const {
        float y = engine.FindObject(leaf)->transform().localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    bool BlockerOn() const {
        return engine.FindObject("Blocker")->GetComponent<engine::Collider>()->enabled();
    }

    testing::FakeReceiver* receiver = nullptr;
    int finishes = 0;
};

constexpr const char* kOpen = R"([{"taskType": "ActionAnimation", "task": {"actionType": "openDoor"}}])";

TEST_F(DoorInteractItemTest, BothLeavesSwingOpenFromTheActionMomentOverTheOpeningTimeAndTheDoorStays) {
    SimpleDoor& door = Build(kOpen);
    door.StartOpenDoor(*receiver);
    EXPECT_FALSE(door.GetComponent<engine::Collider>()->enabled()) << "the trigger is off once started";
    // Half a second passes without the action moment, so a blocker that is still on shows that the
    // start alone does not release it.
    Run(0.5f);
    EXPECT_TRUE(BlockerOn());
    receiver->held[0]();  // the action moment
    EXPECT_FALSE(BlockerOn());
    Run(0.5f);
    EXPECT_LT(Yaw("LeftLeaf"), -10.0f);
    EXPECT_GT(Yaw("LeftLeaf"), -89.0f);
    // 0.5 + 0.55 = 1.05 s since the action moment, just past the 1 s of `_durationOpen`.
    Run(0.55f);
    EXPECT_NEAR(Yaw("LeftLeaf"), -90.0f, 0.5f);
    EXPECT_NEAR(Yaw("RightLeaf"), 90.0f, 0.5f);
    receiver->held[1]();  // the clip's end
    Run(0.1f);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(door.gameObject().IsDestroying());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Door 'Door' opens"));
}

TEST_F(DoorInteractItemTest, APipelineWithoutAnActionFinishesTheDoorButLeavesItShut) {
    // Since C++17 the object a method is called on is evaluated before the arguments, so Build has
    // set `receiver` by the time it is dereferenced.
    Build(R"([{"taskType": "SwitchInputControl", "task": {"state": false}}])").StartOpenDoor(*receiver);
    Run(1.5f);
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(Yaw("LeftLeaf"), 0.0f, 0.01f);
    EXPECT_TRUE(BlockerOn());
}

TEST_F(DoorInteractItemTest, ALeafWithoutAnOpenAngleStaysShutAndTheDoorSaysSo) {
    Build(kOpen, "[[0, -90, 0]]").StartOpenDoor(*receiver);
    receiver->held[0]();
    Run(1.1f);
    EXPECT_NEAR(Yaw("LeftLeaf"), -90.0f, 0.5f);
    EXPECT_NEAR(Yaw("RightLeaf"), 0.0f, 0.01f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fewer open angles than leaves"));
}

TEST_F(DoorInteractItemTest, ResetStateMakesAStartedDoorUsableAgain) {
    SimpleDoor& door = Build(kOpen);
    door.StartInteract(*receiver);
    EXPECT_FALSE(door.GetComponent<engine::Collider>()->enabled());
    // No frame runs between the start and the reset, so the trigger must go off and come back on
    // within the calls themselves.
    door.ResetState();
    EXPECT_TRUE(door.GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(door.CanInteract());
}

}  // namespace
}  // namespace game
