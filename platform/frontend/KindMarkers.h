// The shape that tells a kind apart beside its colour, drawn over the
// object's footprint: a frame round a door, a diamond on a key, lines of
// writing on a note, a ring round an enemy and a rim round a figure.
#pragma once

#include "platform/frontend/Painter.h"
#include "platform/frontend/ShapeOutline.h"
#include "platform/frontend/WorldShapes.h"

namespace engine::frontend {

void DrawKindMarker(const WorldShape& shape, const Footprint& footprint, const WorldView& view,
                    float brightness, Painter& painter);

}  // namespace engine::frontend
