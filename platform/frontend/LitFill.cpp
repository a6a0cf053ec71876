/*
 * Draws a footprint in one tone or, where light varies across it, as a grid. The grid lies over a
 * single dim fill of the whole shape, and just the tiles that catch light are painted on top.
 * Round shapes, and polygons without exactly four corners, get the one tone.
 */
#include "platform/frontend/LitFill.h"

#include <cmath>

namespace engine::frontend {

namespace {

// Only the tiles some light reaches are drawn over the dim fill.
constexpr float kLitAboveDim = 0.01f;

void FillTiles(const Footprint& f, Color color, const SceneLight& light, const WorldView& view,
               Painter& painter) {
    // Corners 1 and 3 are the neighbours of corner 0, so these two edges span the grid; it fits
    // the shape only when the four corners form a parallelogram.
    const Vec2 origin = f.polygon[0], across = f.polygon[1] - origin, down = f.polygon[3] - origin;
    const float tile = view.ToPixels(kLightTileMeters);
    // Rounding up keeps a tile to 0.6 m a side at most: 3.1 m by 1.5 m gives 6 columns and 3 rows,
    // shrunk to end at the edges.
    const int columns = std::max(1, static_cast<int>(std::ceil(across.Magnitude() / tile)));
    const int rows = std::max(1, static_cast<int>(std::ceil(down.Magnitude() / tile)));
    const Vec2 stepAcross = across / static_cast<float>(columns), stepDown = down / static_cast<float>(rows);
    painter.FillPolygon(f.polygon, SceneLight::Dimmed(color, SceneLight::kDimLight));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 corner =
                origin + stepAcross * static_cast<float>(column) + stepDown * static_cast<float>(row);
            const float brightness =
                light.BrightnessAt(view.ToGround(corner + (stepAcross + stepDown) * 0.5f));
            if (brightness <= SceneLight::kDimLight + kLitAboveDim) continue;
            const Vec2 cell[] = {corner, corner + stepAcross, corner + stepAcross + stepDown,
                                 corner + stepDown};
            painter.FillPolygon(cell, SceneLight::Dimmed(color, brightness));
        }
    }
}

}  // namespace

void FillLit(const Footprint& f, Color color, float nearestBrightness, const SceneLight& light,
             const WorldView& view, Painter& painter) {
    const float tile = view.ToPixels(kLightTileMeters);
    const bool large = f.polygon.size() == 4 && f.circleCentres.empty() &&
                       std::max((f.polygon[1] - f.polygon[0]).Magnitude(),
                                (f.polygon[3] - f.polygon[0]).Magnitude()) > 2 * tile;
    // Tiles only where the light changes across the shape: it is lit, but not all of it fully.
    if (large && light.HasPools() && nearestBrightness > SceneLight::kDimLight + kLitAboveDim)
        return FillTiles(f, color, light, view, painter);
    FillFootprint(f, SceneLight::Dimmed(color, nearestBrightness), painter);
}

}  // namespace engine::frontend
