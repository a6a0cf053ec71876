/*
 * Walks the engine's colliders and sorts the enabled ones by navigation role into the two box
 * lists of a NavMeshSource, reducing each shape to one box on the way. Colliders without a role
 * are left out.
 */
#include "platform/navigation/NavMeshSceneSource.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace engine {

NavBox NavBoxOf(const Collider& collider) {
    ColliderShape shape = collider.shape();
    if (shape.kind == ShapeKind::Box) {
        Pose pose = collider.worldPose();
        return {pose.position, shape.halfExtents, pose.rotation};
    }
    Bounds bounds = collider.bounds();
    return {bounds.center, bounds.extents, Quat::Identity()};
}

NavMeshSource GatherNavMeshSource(const Engine& engine) {
    NavMeshSource source;
    for (const Collider* collider : engine.FindObjectsOfType<Collider>()) {
        if (!collider->isActiveAndEnabled()) continue;
        switch (collider->navigation()) {
            case NavigationRole::Walkable:
                // Box and name go in together, so that index i of one list describes index i of
                // the other, here and for obstacles.
                source.walkable.push_back(NavBoxOf(*collider));
                source.walkableNames.push_back(collider->gameObject().name());
                break;
            case NavigationRole::Obstacle:
                source.obstacles.push_back(NavBoxOf(*collider));
                source.obstacleNames.push_back(collider->gameObject().name());
                break;
            case NavigationRole::None:
                break;
        }
    }
    return source;
}

}  // namespace engine
