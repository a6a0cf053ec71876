// What every breakable does with the pieces of its broken model: they leave
// it as free bodies on the pieces' own physics layer and get one push.
#pragma once

#include <span>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// The layer broken pieces fall on, so they do not trip the player up.
inline constexpr int kBrokenPieceLayer = 3;

// Each piece, in order, moves to kBrokenPieceLayer, becomes a root object,
// stops being kinematic and gets `force` at `point` once, as a force over the
// next physics step; a piece listed twice is pushed twice. Then the breaking
// sound plays (guarded against repeats).
void ReleasePieces(std::span<const engine::Handle<engine::Rigidbody>> pieces, engine::Vec3 force,
                   engine::Vec3 point);

}  // namespace game
