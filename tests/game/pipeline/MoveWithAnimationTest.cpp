/*
 * Lets a MoveWithAnimation task drive a real Rigidbody and checks speed, facing, stopping point
 * and clean-up. Build() loads a cart whose pipeline holds the one task, creates the player as a
 * separate object and ties the two together. The tests then activate the pipeline and let
 * simulated time pass.
 */
#include <cmath>

#include "game/pipeline/MoveWithAnimation.h"
#include "game/pipeline/PipelineTask.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/pipeline/FakeReceiver.h"

namespace game {
namespace {

using engine::Vec3;

class MoveWithAnimationTest : public testing::GameTest {
protected:
    // A walk of the receiver's body from the origin toward "Goal" at z 4.
    MoveWithAnimation& Build(const std::string& fields) {
        auto roots = engine::SceneFile::Parse(R"({"objects": [
            {"id": 1, "name": "Cart", "components": [{"type": "PipelineTask", "fields": {"_tasks": [
                {"taskType": "MoveWithAnimation", "task": )" +
                                                  fields + R"(}]}}]},
            {"id": 2, "name": "Goal", "position": [0, 0, 4]},
            {"id": 3, "name": "Far", "position": [0, 0, 40]}]})",
                                              "walk")
                         ->Instantiate(engine, nullptr);
        cart = roots.front();
        engine::GameObject& player = engine.CreateObject("Player");
        // Without this the body would fall, and the checks for zero velocity would fail.
        player.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        receiver = &player.AddComponent<testing::FakeReceiver>();
        pipeline = cart->GetComponent<PipelineTask>();
        pipeline->Init();
        pipeline->onFinish.Subscribe([this](ITaskReceiver*) {
            ++finishes;
            // Taken at the moment of finishing, because the body drifts on with its last velocity.
            finishedAt = Position();
        });
        // The cast is unchecked and holds only because the list above has a single element of this
        // kind.
        auto& task = static_cast<MoveWithAnimation&>(*pipeline->Tasks().front().task);
        // The player is not in the scene text, so it can only be set here, before the pipeline is
        // activated.
        task.original = &player;
        return task;
    }
    Vec3 Position() const { return receiver->transform().position(); }
    float Yaw() const { return receiver->transform().eulerAngles().y; }

    engine::GameObject* cart = nullptr;
    testing::FakeReceiver* receiver = nullptr;
    PipelineTask* pipeline = nullptr;
    int finishes = 0;
    Vec3 finishedAt;
};

TEST_F(MoveWithAnimationTest, DrivesTheBodyAtTheStepSpeedTowardTheNearestPointAndStopsThere) {
    // "Far" at z 40 is listed before "Goal" at z 4, so taking the first entry would be noticed. At
    // 1.84 units a second the 3.8 units to the stopping distance take about 2.1 s of the 3 s run.
    Build(R"({"targetsPos": [3, 2], "distanceStop": 0.2})");
    pipeline->Activate(*receiver);
    Run(1.0f);
    EXPECT_NEAR(Position().z, 1.84f, 0.1f) << "2.3 x 40 x 0.02 units a second";
    EXPECT_NEAR(Yaw(), 0.0f, 1.0f);
    Run(2.0f);
    EXPECT_EQ(finishes, 1);
    EXPECT_LT(std::abs(finishedAt.z - 4.0f), 0.3f) << "the body keeps its last velocity afterwards";
}

TEST_F(MoveWithAnimationTest, WalkingBackwardsStillArrivesFacingAwayFromThePoint) {
    Build(R"({"targetsPos": [2], "backwards": true, "distanceStop": 0.2})");
    pipeline->Activate(*receiver);
    Run(3.0f);
    EXPECT_EQ(finishes, 1) << "a backward walk that moved away would never arrive";
    EXPECT_LT(std::abs(finishedAt.z - 4.0f), 0.3f);
    // The body has travelled toward positive z, yet faces the opposite way.
    EXPECT_NEAR(Yaw(), 180.0f, 1.0f);
}

TEST_F(MoveWithAnimationTest, ABodyAlreadyThereCompletesAtOnceWithoutBeingPushed) {
    // The goal is 4 units away and the stopping distance is 5, so the task completes inside
    // Activate() and no frame is stepped.
    Build(R"({"targetsPos": [2], "distanceStop": 5})");
    pipeline->Activate(*receiver);
    EXPECT_TRUE(pipeline->Tasks().front().task->IsComplete);
    EXPECT_EQ(receiver->GetBody()->velocity().SqrMagnitude(), 0.0f);
}

TEST_F(MoveWithAnimationTest, TheWalkEndsWithItsPipelineAndLeavesTheBodyAlone) {
    // Only "Far" is a target: 40 units cannot be covered in this test's time, so the walk cannot
    // end by arriving.
    Build(R"({"targetsPos": [3]})");
    pipeline->Activate(*receiver);
    Run(0.5f);
    engine.Destroy(*cart);
    Run(0.1f);
    // The body would keep its last velocity even with the walk gone. Once it is zeroed, any new
    // movement must come from a walk that is still running.
    receiver->GetBody()->SetVelocity(Vec3::Zero());
    Run(0.5f);
    EXPECT_EQ(receiver->GetBody()->velocity().SqrMagnitude(), 0.0f) << "no walk drives the body any more";
    EXPECT_EQ(finishes, 0);
}

}  // namespace
}  // namespace game
