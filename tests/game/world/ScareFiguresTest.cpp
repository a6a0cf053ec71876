// The scare figure on its spline and the door that releases it, on the fixed clock.
#include "game/world/Scrimer.h"
#include "game/world/ScrimerDoor.h"
#include "platform/engine/SceneFile.h"
#include "platform/physics/Collider.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/pipeline/FakeReceiver.h"

namespace game {
namespace {

using engine::LogLevel;

// Times a figure that walks a spline, freezes and pauses, and a door that sets it off after its
// own delays. Each test builds the same scene with different timing fields, starts the figure
// directly or through the door, and then steps the clock, judging motion by whether z grew in a
// frame. Time adds up across the helpers, since `MovesWithin` and `MovesThroughout` step the
// engine as `Run` does, so changing one duration shifts every later check in that test.
class ScareFiguresTest : public testing::GameTest {
protected:
    // A figure on a 10 m path north at 2 m/s that asks for a pause as it passes 6 m, and a door
    // that releases it; `scrimer` is the figure's
    // timing fields, `door` the door's.
    void Build(const std::string& scrimer, const std::string& door = "{}") {
        // The mark's box begins at z = 5.75 and the figure's capsule has radius 0.3, so they first
        // touch with the figure near z = 5.45, about 2.7 s of walking at 2 m/s.
        engine::SceneFile::Parse(R"({"objects": [
            {"id": 1, "name": "Route", "components": [{"type": "SplinePath", "fields": {"_points": [[0, 0, 0], [0, 0, 10]]}}]},
            {"id": 2, "name": "Scare", "components": [
                {"type": "SplineFollower", "enabled": false, "fields": {"_speed": 2}},
                {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]}},
                {"type": "ClipPlayer"},
                {"type": "Scrimer", "fields": {"_follower": 2, "_spline": 1, "_move": {"clip": "EnemyWalk"},
                                               "idle": {"clip": "EnemyIdle"})" +
                                     More(scrimer) + R"(}}]},
            {"id": 3, "name": "Door", "position": [0, 0, -2], "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 1]}},
                {"type": "PipelineTask", "fields": {"_tasks": [{"taskType": "ActionAnimation", "task": {"actionType": "openDoor"}}]}},
                {"type": "ScrimerDoor", "fields": {"_doors": [4], "_openRotates": [[0, 90, 0]], "_colliders": [5],
                                                   "_durationOpen": 0.5, "_scrimer": 2)" +
                                     More(door) + R"(}}]},
            {"id": 6, "name": "PauseMark", "position": [0, 0, 6], "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 0.5], "center": [0, 1, 0]}},
                {"type": "TriggerCalls", "fields": {"from": 2, "onEnter": [{"target": 2, "component": "Scrimer", "action": "Pause"}]}}]},
            {"id": 4, "name": "Leaf", "parent": 3},
            {"id": 5, "name": "Blocker", "parent": 3, "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 0.2]}}]}]})",
                                 "scare")
            ->Instantiate(engine, nullptr);
        engine.Step(testing::kFrame);
        scrimer_ = engine.FindObjectOfType<Scrimer>();
        follower = engine.FindObjectOfType<engine::SplineFollower>();
    }
    // The fields of `object` after fields already written.
    static std::string More(const std::string& object) {
        // Strips the outer braces and puts a comma in front: `{"_delay": 1}` becomes `, "_delay":
        // 1`, while `{}` gives nothing, so no stray comma is left in the scene text. The argument
        // must have both braces, with no space around them.
        std::string inner = object.substr(1, object.size() - 2);
        return inner.empty() ? inner : ", " + inner;
    }
    float Z() const { return follower->transform().position().z; }
    std::string Clip() const {
        auto* clip = follower->GetComponent<engine::ClipPlayer>()->currentClip();
        return clip ? clip->name() : "none";
    }
    // Steps frame by frame for `seconds`; how many of those frames the figure moved in.
    int FramesMoving(float seconds) {
        int moved = 0;
        int frames = 0;
        // Stopping half a frame early keeps rounding in the summed `t` from adding a frame: 0.1 s
        // at 60 frames a second gives 6 steps, the last at t = 0.083.
        for (float t = 0; t < seconds - testing::kFrame * 0.5f; t += testing::kFrame, ++frames) {
            float before = Z();
            engine.Step(testing::kFrame);
            // Adds 1 for a frame in which z grew by more than rounding noise; movement back along
            // the path is not counted.
            moved += Z() > before + 1e-5f;
        }
        lastFrames = frames;
        return moved;
    }
    bool MovesWithin(float seconds) { return FramesMoving(seconds) > 0; }
    bool MovesThroughout(float seconds) { return FramesMoving(seconds) == lastFrames; }

    // Frames stepped by the latest `FramesMoving`; taking the moving frames from it gives the
    // frames the figure stood still.
    int lastFrames = 0;

    Scrimer* scrimer_ = nullptr;
    engine::SplineFollower* follower = nullptr;
};

TEST_F(ScareFiguresTest,
       WithAllDelaysZeroTheFigureFreezesAtOnceForOneAndAHalfSecondsThenWalksTheWholeSpline) {
    Build("{}");
    EXPECT_EQ(Clip(), "EnemyIdle");
    scrimer_->Activate();
    Run(0.05f);
    EXPECT_EQ(Clip(), "EnemyWalk");
    EXPECT_LT(Z(), 0.1f);
    // Ends 1.45 s after activation, just inside the 1.5 s freeze; the 0.2 s run below then carries
    // the clock past it.
    EXPECT_FALSE(MovesWithin(1.4f));
    EXPECT_EQ(Clip(), "EnemyWalk") << "the clip goes on while it is frozen";
    Run(0.2f);
    // These 4 s take the figure about 8 m, past the mark; with no pause lengths given its request
    // must be refused without losing a single frame.
    EXPECT_TRUE(MovesThroughout(4.0f));
    EXPECT_EQ(Clip(), "EnemyWalk");
    // About 8.3 m are done by now, and 1.2 s more would cover 2.4, so the figure is sure to reach
    // the end at 10.
    Run(1.2f);
    EXPECT_NEAR(Z(), 10.0f, 1e-3f);
    EXPECT_EQ(Clip(), "EnemyIdle") << "it settles at the end of the spline";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scrimer 'Scare' has no pause length for pause 1"))
        << "the mark's request had no length, so the figure walked on";
}

TEST_F(ScareFiguresTest, AMarkAlongTheSplineHoldsTheFigureForItsPause) {
    Build(R"({"_durationPauses": [1]})");
    scrimer_->Activate();
    Run(1.6f);
    // The freeze ends at 1.5 s and the mark is touched near 4.2 s, so the 1 s hold lies wholly
    // within this stretch, which runs from 1.6 s to 5.6 s.
    int moving = FramesMoving(4.0f);
    EXPECT_NEAR(lastFrames - moving, 60, 3) << "held 1 s at the mark";
    EXPECT_FLOAT_EQ(follower->Speed(), 2.0f);
}

TEST_F(ScareFiguresTest, TwoPausesHoldTheFigureForTheirLengthsAndAThirdIsRefusedBeforeItStops) {
    // The figure starts at 0.5 s, freezes at 1 s and goes on at 2.5 s; the four checks after
    // activation end at 0.45, 1.05, 2.45 and 3.05 s, each just beside one of those changes or past
    // it.
    Build(R"({"_delay": 0.5, "_delayPause": 0.5, "_durationPauses": [1, 2]})");
    scrimer_->Activate();
    EXPECT_FALSE(MovesWithin(0.45f)) << "it waits its delay";
    EXPECT_TRUE(MovesWithin(0.6f));
    EXPECT_FALSE(MovesWithin(1.4f)) << "the fixed freeze";
    EXPECT_TRUE(MovesWithin(0.6f));
    // Called by hand while the figure is still near z = 2, well short of the mark, so the mark
    // does not use up one of the two lengths.
    scrimer_->Pause();
    EXPECT_FALSE(MovesWithin(0.95f));
    EXPECT_TRUE(MovesWithin(0.1f));
    EXPECT_FLOAT_EQ(follower->Speed(), 2.0f);
    scrimer_->Pause();
    EXPECT_FALSE(MovesWithin(1.95f));
    EXPECT_TRUE(MovesWithin(0.1f));
    EXPECT_FLOAT_EQ(follower->Speed(), 2.0f);
    scrimer_->Pause();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scrimer 'Scare' has no pause length for pause 3"));
    // The speed is read straight after the call, with no frame between, so a request that stopped
    // the figure first and then gave up would show here.
    EXPECT_FLOAT_EQ(follower->Speed(), 2.0f);
    EXPECT_TRUE(MovesWithin(0.1f));
}

TEST_F(ScareFiguresTest, OverlappingPausesGiveBackTheSpeedFromBeforeTheFirstWhenTheLastEnds) {
    Build(R"({"_delayPause": 0.1, "_durationPauses": [1, 1]})");
    scrimer_->Activate();
    Run(1.7f);
    // The first pause runs from 1.7 s to 2.7 s and the second from 2.2 s to 3.2 s; the check below
    // holds until 3.15 s, long after the first has ended.
    scrimer_->Pause();
    Run(0.5f);
    scrimer_->Pause();
    EXPECT_FALSE(MovesWithin(0.95f)) << "the second holds it past the end of the first";
    EXPECT_TRUE(MovesWithin(0.1f));
    // The second pause begins while the figure is already held, so the speed to give back must be
    // the 2 from before the first, not the speed in force during it.
    EXPECT_FLOAT_EQ(follower->Speed(), 2.0f);
}

TEST_F(ScareFiguresTest, AFigureRemovedOnItsWayNoLongerHearsTheSplinesEnd) {
    Build("{}");
    scrimer_->Activate();
    Run(1.6f);
    // Removes the `Scrimer` component alone; the object and its follower remain, so the figure
    // walks on, and with nobody listening at the end the walk clip is not changed to idle.
    engine.Destroy(*scrimer_);
    Run(6.0f);
    EXPECT_NEAR(Z(), 10.0f, 1e-3f);
    EXPECT_EQ(Clip(), "EnemyWalk");
}

TEST_F(ScareFiguresTest, TheDoorOpensAfterItsDelayTurnsItsBlockersOffWhenOpenThenReleasesTheFigureOnce) {
    Build(R"({"_durationPauses": [0.5]})", R"({"_delayOpenDoor": 1, "_delayScreamer": 0.5})");
    auto* door = engine.FindObjectOfType<ScrimerDoor>();
    door->Init();
    auto& receiver = engine.CreateObject("Player").AddComponent<testing::FakeReceiver>();
    door->StartOpenDoor(receiver);
    // The receiver keeps the callback it was handed, and calling it here starts the door's clock:
    // opening from 1 s to 1.5 s, release at 2 s.
    receiver.held[0]();  // the action moment
    auto leafYaw = [&] { return engine.FindObject("Leaf")->transform().localEulerAngles().y; };
    auto blockerOn = [&] {
        return engine.FindObject("Blocker")->GetComponent<engine::Collider>()->enabled();
    };
    Run(0.95f);
    EXPECT_NEAR(leafYaw(), 0.0f, 0.01f);
    Run(0.3f);  // 1.25 s
    EXPECT_GT(leafYaw(), 10.0f);
    EXPECT_TRUE(blockerOn()) << "the blockers stay until the leaves are fully open";
    Run(0.2f);  // 1.45 s
    EXPECT_TRUE(blockerOn());
    Run(0.1f);  // 1.55 s
    EXPECT_NEAR(leafYaw(), 90.0f, 0.5f);
    EXPECT_FALSE(blockerOn());
    EXPECT_FALSE(follower->enabled());
    Run(0.4f);  // 1.95 s
    EXPECT_EQ(Clip(), "EnemyIdle");
    Run(0.1f);  // 2.05 s: released
    EXPECT_EQ(Clip(), "EnemyWalk");
    // The figure's own 1.5 s freeze counts from the release at 2 s, so it holds until 3.5 s; this
    // stretch ends at 3.45 s.
    EXPECT_FALSE(MovesWithin(1.4f));
    EXPECT_TRUE(MovesWithin(0.3f));

    door->OpenDoor();  // the action moment again
    // A second release would come 1 + 0.5 + 0.5 = 2 s after this call, inside the 2.4 s watched.
    // The figure ends near z = 5.3, just short of touching the mark, whose pause would otherwise
    // break the walk.
    EXPECT_TRUE(MovesThroughout(2.4f)) << "no second release freezes it again";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

}  // namespace
}  // namespace game
