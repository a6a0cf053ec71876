/*
 * Checks that a camera orbiting a target keeps its distance, turns at its sensitivity and keeps
 * looking at the target. The scene comes from inline JSON and is run for a quarter turn, where the
 * expected position is easy to work out.
 */
#include <cmath>

#include "game/ui/CameraOrbit.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

class CameraOrbitTest : public testing::GameTest {};

TEST_F(CameraOrbitTest, TheCameraCirclesTheTargetAtItsDistanceAndLooksAtIt) {
    engine::SceneFile::Parse(R"({"objects": [
        {"id": 1, "name": "Target", "position": [1, 0, 2]},
        {"id": 2, "name": "Camera", "components": [
            {"type": "CameraOrbit", "fields": {"target": 1, "distance": 4, "sensitivity": 90}}]}]})",
                             "orbit")
        ->Instantiate(engine, nullptr);
    CameraOrbit* orbit = engine.FindObjectOfType<CameraOrbit>();
    engine::Transform& camera = orbit->transform();
    const engine::Vec3 target{1, 0, 2};

    // Four frames of 0.25 s at 90 degrees a second turn it by 4 x 22.5 = 90 degrees.
    Run(1.0f, 0.25f);
    EXPECT_NEAR(orbit->yRot, 90.0f, 1e-3f);
    const engine::Vec3 offset = camera.position() - target;
    EXPECT_NEAR(offset.x, 4.0f, 1e-3f) << "a quarter turn from +z about the up axis is +x";
    EXPECT_NEAR(offset.y, 0.0f, 1e-3f);
    EXPECT_NEAR(offset.z, 0.0f, 1e-3f);
    // From (5, 0, 2) the target at (1, 0, 2) lies along -x, so that is where the camera's forward
    // axis must point.
    const engine::Vec3 forward = camera.rotation() * engine::Vec3{0, 0, 1};
    EXPECT_NEAR(forward.x, -1.0f, 1e-3f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game
