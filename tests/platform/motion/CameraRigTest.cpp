/*
 * Checks which virtual camera is live and how its pose reaches the main camera. The rig picks the
 * active camera of highest priority, and each engine step moves the cameras after their targets
 * and copies the live pose to the main camera. Tests therefore change targets or priorities first,
 * step the engine, and only then compare poses. Live() also answers between steps, straight after
 * an object is shown or hidden.
 */
#include <gtest/gtest.h>

#include "MotionTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/motion/CameraRig.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace engine {
namespace {

using testing::ExpectNear;

class CameraRigTest : public ::testing::Test {
protected:
    VirtualCamera& Camera(const char* name, int priority) {
        auto& camera = engine.CreateObject(name).AddComponent<VirtualCamera>();
        camera.SetPriority(priority);
        return camera;
    }
    CameraRig& rig() { return engine.System<CameraRig>(); }

    // Must stay the first member: main and player are references to objects created from it during
    // initialisation.
    Engine engine;
    MainCamera& main = engine.CreateObject("Main Camera").AddComponent<MainCamera>();
    GameObject& player = engine.CreateObject("player");
};

TEST_F(CameraRigTest, HighestPriorityIsLiveAndTiesGoToTheLastActivated) {
    VirtualCamera& follow = Camera("follow", 10);
    VirtualCamera& cutaway = Camera("cutaway", 20);
    VirtualCamera& other = Camera("other", 10);
    cutaway.gameObject().SetActive(false);
    // With the cutaway hidden, two cameras tie at 10, and this one was activated last.
    EXPECT_EQ(rig().Live(), &other);

    follow.gameObject().SetActive(false);
    // Switching off and on again counts as a new activation, so follow now wins the tie.
    follow.gameObject().SetActive(true);
    EXPECT_EQ(rig().Live(), &follow);

    cutaway.gameObject().SetActive(true);  // shown, as a door reveal does
    EXPECT_EQ(rig().Live(), &cutaway);
    cutaway.gameObject().SetActive(false);  // hidden again: back to the follow camera
    EXPECT_EQ(rig().Live(), &follow);

    engine.Destroy(follow.gameObject());
    engine.Destroy(other.gameObject());
    // The cutaway is still hidden, so once the other two are gone no camera is left.
    engine.Step(0.1f);
    EXPECT_EQ(rig().Live(), nullptr);
}

TEST_F(CameraRigTest, MainCameraTakesTheLiveCamerasTrackedPose) {
    player.transform().SetPosition({2, 0, 0});
    player.transform().SetEulerAngles({0, 90, 0});  // facing +x
    VirtualCamera& camera = Camera("follow", 10);
    GameObject& lamp = engine.CreateObject("lamp");
    lamp.transform().SetPosition({2, 0, 10});
    // Built from scene data in order to set the offset and its space through their serialized
    // fields.
    testing::SceneBuilder()
        .Object(1, "behind")
        .With("VirtualCamera", {{"_priority", 5}, {"_offset", {0, 2, -4}}, {"_offsetSpace", "Target"}})
        .Instantiate(engine, "rig");
    auto* behind = engine.FindObject("behind")->GetComponent<VirtualCamera>();
    behind->SetFollow(&player);
    camera.SetFollow(&player);
    camera.SetLookAt(&lamp);

    // The player at (2, 0, 0) faces +x, so the offset of 4 back and 2 up becomes (-4, 2, 0) and
    // puts the standby camera at (-2, 2, 0).
    engine.Step(0.1f);
    // The standby camera tracks too: its offset turns with the player.
    ExpectNear(behind->transform().position(), {-2, 2, 0});
    ExpectNear(main.transform().position(), {2, 0, 0});
    ExpectNear(main.transform().forward(), {0, 0, 1});
    ExpectNear(rig().Pose().forward(), {0, 0, 1});
    EXPECT_EQ(MainCamera::Current(), &main);

    // 0 falls below the other camera's 5, so the next step takes the pose from behind.
    camera.SetPriority(0);
    engine.Step(0.1f);
    ExpectNear(main.transform().position(), {-2, 2, 0});
    ExpectNear(rig().Pose().position, {-2, 2, 0});
}

TEST_F(CameraRigTest, ClearedOrVanishedTargetsLeaveTheViewWhereItWas) {
    VirtualCamera& camera = Camera("follow", 10);
    camera.SetFollow(&player);
    camera.SetLookAt(&player);
    camera.transform().SetPosition({0, 5, -5});
    GameObject& ghost = engine.CreateObject("ghost");
    player.transform().SetPosition({1, 0, 0});
    engine.Step(0.1f);
    // Following replaced the camera's own position (0, 5, -5), as no offset is set.
    ExpectNear(main.transform().position(), {1, 0, 0});

    camera.ClearTargets();
    EXPECT_EQ(camera.Follow(), nullptr);
    EXPECT_EQ(camera.LookAt(), nullptr);
    player.transform().SetPosition({9, 0, 9});
    engine.Step(0.1f);
    // The player has moved to (9, 0, 9), but without targets the camera keeps its last position.
    ExpectNear(main.transform().position(), {1, 0, 0});

    camera.SetFollow(&ghost);
    ghost.transform().SetPosition({3, 3, 3});
    engine.Step(0.1f);
    // The camera still refers to the ghost here. After the steps Follow() must give null, and the
    // view must hold the ghost's last position.
    engine.Destroy(ghost);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(camera.Follow(), nullptr);
    ExpectNear(main.transform().position(), {3, 3, 3});
}

TEST_F(CameraRigTest, WithoutALiveCameraThePoseIsTheMainCamerasOwn) {
    main.transform().SetPosition({0, 1.5f, -3});
    main.transform().SetEulerAngles({0, 180, 0});
    engine.Step(0.1f);
    EXPECT_EQ(rig().Live(), nullptr);
    ExpectNear(rig().Pose().position, {0, 1.5f, -3});
    // A yaw of 180 degrees turns forward from +z to -z.
    ExpectNear(rig().Pose().forward(), {0, 0, -1});

    main.gameObject().SetActive(false);
    // A main camera on an inactive object does not count as current.
    EXPECT_EQ(MainCamera::Current(), nullptr);
}

}  // namespace
}  // namespace engine
