// The fake door's trick on the fixed clock: it swings open, drops its
// blockers, slams shut and slides away along its parent's axes.
#include "game/world/FakeDoor.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/pipeline/FakeReceiver.h"

namespace game {
namespace {

// A single animation task is enough, because the tests need no more from the pipeline than its
// action moment.
constexpr const char* kOpen = R"([{"taskType": "ActionAnimation", "task": {"actionType": "openDoor"}}])";

// Build fires the action moment itself, so the clock of each test starts there: the leaves swing
// for 1 s, the blockers go off, the leaves are shut again by 1.42 s, and after a short rest the
// slide is over by 2.22 s. The slide is measured in the door's local space, with one check in
// world space for the turned parent.
class FakeDoorTest : public testing::GameTest {
protected:
    // A two-leaf fake door under a parent turned a quarter round, so its own z is the world's x.
    FakeDoor& Build(const std::string& openRotates) {
        // The Hall's quarter turn about y brings the local `_move` of (0, 0, 2) out as 2 units
        // along the world's x. kOpen is wrapped in std::string because a literal and a character
        // pointer cannot be joined with +.
        engine::SceneFile::Parse(R"({"objects": [
            {"id": 10, "name": "Hall", "rotation": [0, 90, 0]},
            {"id": 1, "name": "Door", "parent": 10, "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 1]}},
                {"type": "PipelineTask", "fields": {"_tasks": )" +
                                     std::string(kOpen) + R"(}},
                {"type": "FakeDoor", "fields": {"_doors": [2, 3], "_openRotates": )" +
                                     openRotates +
                                     R"(, "_colliders": [4], "_durationOpen": 1, "_move": [0, 0, 2],
                    "_closeAC": [[0, 0], [1, 1]]}}]},
            {"id": 2, "name": "LeftLeaf", "parent": 1},
            {"id": 3, "name": "RightLeaf", "parent": 1},
            {"id": 4, "name": "Blocker", "parent": 1, "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 0.2]}}]}]})",
                                 "fake door")
            ->Instantiate(engine, nullptr);
        receiver = &engine.CreateObject("Player").AddComponent<testing::FakeReceiver>();
        auto* door = engine.FindObjectOfType<FakeDoor>();
        door->Init();
        door->StartOpenDoor(*receiver);
        // The start has to come before this call, since it is what gives the receiver a callback
        // to hold.
        receiver->held[0]();  // the action moment
        return *door;
    }
    float Yaw(const char* leaf) const {
        float y = engine.FindObject(leaf)->transform().localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    bool BlockerOn() const {
        return engine.FindObject("Blocker")->GetComponent<engine::Collider>()->enabled();
    }
    engine::Vec3 DoorLocal() const { return engine.FindObject("Door")->transform().localPosition(); }

    testing::FakeReceiver* receiver = nullptr;
};

TEST_F(FakeDoorTest, SwingsOpenWithItsBlockersOnThenSlamsShutAndSlidesTwoUnitsAlongItsParentsZ) {
    Build("[[0, -90, 0], [0, 90, 0]]");
    Run(0.5f);
    EXPECT_TRUE(BlockerOn()) << "the blockers stay on while the leaves swing";
    EXPECT_LT(Yaw("LeftLeaf"), -10.0f);
    Run(0.52f);  // 1.02 s
    EXPECT_FALSE(BlockerOn());
    EXPECT_NEAR(Yaw("LeftLeaf"), -90.0f, 1.0f);
    EXPECT_NEAR(Yaw("RightLeaf"), 90.0f, 1.0f);
    // The bounds are wide on purpose of timing: they only require a leaf that has left -90 and not
    // yet reached 0, whatever its exact angle in this frame.
    Run(0.15f);  // 1.17 s: slamming
    EXPECT_GT(Yaw("LeftLeaf"), -85.0f);
    EXPECT_LT(Yaw("LeftLeaf"), -5.0f);
    Run(0.25f);  // 1.42 s: shut, not yet sliding
    EXPECT_NEAR(Yaw("LeftLeaf"), 0.0f, 0.5f);
    EXPECT_NEAR(Yaw("RightLeaf"), 0.0f, 0.5f);
    // The leaves are shut but the door has not moved, which separates the end of the slam from the
    // start of the slide.
    EXPECT_NEAR(DoorLocal().z, 0.0f, 1e-4f);
    Run(0.35f);  // 1.77 s: half-way along the slide
    EXPECT_GT(DoorLocal().z, 0.2f);
    EXPECT_LT(DoorLocal().z, 1.9f);
    Run(0.45f);  // 2.22 s
    EXPECT_NEAR(DoorLocal().z, 2.0f, 1e-3f);
    EXPECT_NEAR(DoorLocal().x, 0.0f, 1e-3f);
    EXPECT_NEAR(engine.FindObject("Door")->transform().position().x, 2.0f, 1e-3f)
        << "the parent's z is the world's x";
}

TEST_F(FakeDoorTest, ALeafWithoutAnOpenAngleStaysShutButTheDoorStillSlides) {
    Build("[[0, -90, 0]]");
    // 0.9 s is still inside the 1 s swing, when a leaf with an angle would be far from 0. The
    // second run ends at 2.3 s, after the slide.
    Run(0.9f);
    EXPECT_NEAR(Yaw("RightLeaf"), 0.0f, 0.01f);
    Run(1.4f);
    EXPECT_NEAR(Yaw("RightLeaf"), 0.0f, 0.01f);
    EXPECT_NEAR(Yaw("LeftLeaf"), 0.0f, 0.5f);
    EXPECT_NEAR(DoorLocal().z, 2.0f, 1e-3f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fewer open angles than leaves"));
}

}  // namespace
}  // namespace game
