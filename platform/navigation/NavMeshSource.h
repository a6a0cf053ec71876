#pragma once

#include <string>
#include <vector>

#include "platform/navigation/NavBox.h"

namespace engine {

// The level geometry a navigation mesh is built from. Tops of walkable boxes that are flat
// enough become ground; obstacles are cut out of it, with the agent's radius kept clear.
struct NavMeshSource {
    std::vector<NavBox> walkable;
    std::vector<NavBox> obstacles;
    // What each box is, for messages, in the order of the boxes; empty when they have no names.
    std::vector<std::string> walkableNames;
    std::vector<std::string> obstacleNames;

    bool operator==(const NavMeshSource&) const = default;
};

}  // namespace engine
