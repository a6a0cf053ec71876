// For recording videos: circles the camera around a target at a fixed
// distance, turning `sensitivity` degrees per second of game time.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace game {

class CameraOrbit final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<CameraOrbit>& f) {
        f("target", &CameraOrbit::target);
        f("xRot", &CameraOrbit::xRot).Unit("deg");
        f("yRot", &CameraOrbit::yRot).Unit("deg");
        f("distance", &CameraOrbit::distance);
        f("sensitivity", &CameraOrbit::sensitivity).Unit("deg/s");
    }

    void Update() override;

    engine::Handle<engine::GameObject> target;
    float xRot = 0.0f;
    float yRot = 0.0f;
    float distance = 5.0f;
    float sensitivity = 10.0f;
};

}  // namespace game
