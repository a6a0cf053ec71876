// The smoothed turn about the vertical shared by the movers and props that
// face where they go or what they watch.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace game {

// Turns `transform` toward `direction` the short way, critically damped over
// `smoothTime` seconds of this frame's game time, leaving it upright; the
// caller keeps `turnVelocity` between frames. A direction shorter than 0.1
// leaves the heading as it is.
void TurnYawToward(engine::Transform& transform, engine::Vec3 direction, float& turnVelocity,
                   float smoothTime);

}  // namespace game
