// What the scripted figures share: the straight walk and clips that may be left unset.
#pragma once

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipTransition.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace game {

// The range a walking clip's random playback speed is drawn from, both ends included.
inline constexpr float kMinWalkClipSpeed = 0.6f;
inline constexpr float kMaxWalkClipSpeed = 1.0f;

// Walks along the transform's own forward at `speed` units per second of frame time until it is
// `distance` from where it started; the last step may overshoot by one frame's movement.
engine::Routine WalkForward(engine::Transform& transform, float distance, float speed);

// Plays the clip when there are a player and a clip; else an empty play.
engine::ClipPlay PlayIfSet(engine::ClipPlayer* player, const engine::ClipTransition& clip);

}  // namespace game
