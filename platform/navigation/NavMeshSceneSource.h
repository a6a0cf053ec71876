// The boxes a scene offers the navigation build: its active colliders that are marked as
// walkable ground or as obstacles.
#pragma once

#include "platform/navigation/NavMeshSource.h"

namespace engine {

class Collider;
class Engine;

// A box collider as the turned box it is; a sphere or a capsule as its world bounding box.
NavBox NavBoxOf(const Collider& collider);
// Every active and enabled collider whose navigation role is Walkable or Obstacle.
NavMeshSource GatherNavMeshSource(const Engine& engine);

}  // namespace engine
