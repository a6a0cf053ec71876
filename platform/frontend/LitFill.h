// Fills a shape's footprint in the scene's light. A large flat footprint (a
// floor, a long wall) is laid in tiles, each in the light at its middle, so
// the light pools show on it; the rest takes the light at its nearest point.
#pragma once

#include "platform/frontend/Painter.h"
#include "platform/frontend/SceneLight.h"
#include "platform/frontend/ShapeOutline.h"

namespace engine::frontend {

inline constexpr float kLightTileMeters = 0.6f;

void FillLit(const Footprint& footprint, Color color, float nearestBrightness, const SceneLight& light,
             const WorldView& view, Painter& painter);

}  // namespace engine::frontend
