// Draws the scene from above: its shapes in height order, in the scene's
// light, each kind with its marker, characters with their facing, and on
// request the clip names (debug) and the navigation mesh with the colliders
// (overlay). The view follows the camera rig's live camera, or frames the
// whole scene when nothing films it.
#pragma once

#include <vector>

#include "platform/frontend/Painter.h"
#include "platform/frontend/WorldShapes.h"
#include "platform/frontend/WorldView.h"

namespace engine {
class Engine;
}

namespace engine::frontend {

struct WorldLayers {
    bool clipNames = false;
    bool colliders = false;  // with the navigation mesh
};

class WorldDrawer {
public:
    static WorldView ChooseView(const Engine& engine, const std::vector<WorldShape>& shapes, Vec2 windowSize);
    static void Draw(const Engine& engine, Painter& painter, WorldLayers layers);
};

}  // namespace engine::frontend
