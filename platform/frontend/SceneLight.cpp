/*
 * Collects the pools of light from the scene's shapes and works out how bright a patch of ground
 * is. Pools do not add up: the strongest one at the patch's nearest point sets the brightness.
 */
#include "platform/frontend/SceneLight.h"

#include <algorithm>

namespace engine::frontend {

namespace {

float DistanceTo(GroundBounds area, Vec2 point) {
    Vec2 nearest{std::clamp(point.x, area.min.x, area.max.x), std::clamp(point.y, area.min.y, area.max.y)};
    return (point - nearest).Magnitude();
}

// 1 within the fully lit part, easing to 0 at the pool's reach.
float LightOf(const LightPool& pool, float distance) {
    // A smooth step: for a lamp at 2.75 m, t = 1.75 / 3.5 = 0.5, so the light is 0.5 and the
    // brightness 0.16 + 0.84 * 0.5 = 0.58.
    float t = Clamp01((distance - pool.fullLight) / (pool.reach - pool.fullLight));
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

LightPool At(LightPool pool, Vec3 position) {
    pool.centre = {position.x, position.z};
    return pool;
}

}  // namespace

SceneLight SceneLight::Of(const std::vector<WorldShape>& shapes) {
    SceneLight light;
    bool player = false;
    for (const WorldShape& s : shapes) {
        // Only the first player shape brings a pool, so a player made of several shapes is lit
        // once.
        if (s.kind == ObjectKind::Player && !player) {
            light._pools.push_back(At(kPlayerLight, s.pose.position));
            player = true;
        }
        if (s.lamp) light._pools.push_back(At(kLampLight, s.pose.position));
    }
    return light;
}

float SceneLight::BrightnessOf(GroundBounds area) const {
    if (_pools.empty() || area.empty()) return 1.0f;
    float brightness = kDimLight;
    for (const LightPool& pool : _pools)
        brightness = std::max(brightness,
                              kDimLight + (1.0f - kDimLight) * LightOf(pool, DistanceTo(area, pool.centre)));
    return brightness;
}

}  // namespace engine::frontend
