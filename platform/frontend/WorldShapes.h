// What the scene shows from above, gathered fresh each frame: every active
// renderer as its collider's volume (or its shape hint at the object's scale)
// in its kind's colour or its own, and every solid collider without a renderer in a plain
// colour by its part in the level (ground or wall). Lowest tops first, so a
// floor lies under what stands on it.
#pragma once

#include <string>
#include <vector>

#include "platform/frontend/ObjectKind.h"
#include "platform/frontend/WorldView.h"
#include "platform/physics/ColliderShape.h"

namespace engine {
class Engine;
}

namespace engine::frontend {

struct WorldShape {
    ColliderShape shape;
    Pose pose;
    Color color;
    float top = 0.0f;      // world height of the shape's highest point
    bool upright = false;  // a standing capsule: a character, drawn with its facing
    Vec3 facing;           // the object's forward
    ObjectKind kind = ObjectKind::Plain;
    bool lamp = false;  // lights its surroundings: its object is tagged kLampTag
};

inline constexpr const char* kLampTag = "Lamp";

inline constexpr Color kGroundColor{0.22f, 0.2f, 0.19f, 1.0f};
inline constexpr Color kWallColor{0.45f, 0.43f, 0.42f, 1.0f};

std::vector<WorldShape> CollectWorldShapes(const Engine& engine);
// The ground the shape covers, seen from above.
GroundBounds GroundAreaOf(const WorldShape& shape);

// A text shown beside an object in debug mode: what its animation plays.
struct WorldLabel {
    Vec3 position;
    std::string text;
};

std::vector<WorldLabel> CollectClipLabels(const Engine& engine);

}  // namespace engine::frontend
