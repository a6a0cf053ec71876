/*
 * Builds the world-space spline on first request and keeps it until SetPoints drops it.
 */
#include "platform/motion/SplinePath.h"

#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace engine {

void SplinePath::SetPoints(std::vector<Vec3> localPoints, bool closed) {
    _points = std::move(localPoints);
    _closed = closed;
    // The next spline() call rebuilds the shape; references handed out earlier become invalid
    // here.
    _spline.reset();
}

const Spline& SplinePath::spline() const {
    if (!_spline) {
        std::vector<Vec3> world;
        if (_points.empty()) {
            for (const Transform* child : transform().children()) world.push_back(child->position());
        } else {
            for (Vec3 p : _points) world.push_back(transform().TransformPoint(p));
        }
        _spline.emplace(std::move(world), _closed);
    }
    return *_spline;
}

REGISTER_COMPONENT(SplinePath);

}  // namespace engine
