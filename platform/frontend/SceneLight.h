// The light the scene is drawn in: the rooms are dim, a pool of light goes
// with the player and a smaller one lies around each lamp. A shape takes the
// brightest light that reaches its nearest point. A scene with neither player
// nor lamp (a menu, a loading screen) is drawn fully lit.
#pragma once

#include <vector>

#include "platform/frontend/WorldShapes.h"
#include "platform/frontend/WorldView.h"

namespace engine::frontend {

struct LightPool {
    Vec2 centre;      // on the ground, world X and Z
    float fullLight;  // metres lit fully
    float reach;      // metres at which it has faded to the rooms' dim light
};

class SceneLight {
public:
    static constexpr float kDimLight = 0.16f;
    static constexpr LightPool kPlayerLight{{}, 2.5f, 7.5f};
    static constexpr LightPool kLampLight{{}, 1.0f, 4.5f};

    static SceneLight Of(const std::vector<WorldShape>& shapes);

    // From kDimLight to 1.
    float BrightnessOf(GroundBounds area) const;
    float BrightnessAt(Vec2 ground) const { return BrightnessOf({ground, ground}); }
    // Whether any light falls within `area`; a scene without lights is all lit.
    bool HasPools() const { return !_pools.empty(); }
    static Color Dimmed(Color color, float brightness) {
        return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
    }

private:
    std::vector<LightPool> _pools;
};

}  // namespace engine::frontend
