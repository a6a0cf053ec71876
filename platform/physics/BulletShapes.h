/*
 * Declares the maker of Bullet shapes; btCollisionShape is only forward-declared here, so code
 * that destroys the result needs Bullet's full definition.
 */
#pragma once

#include <memory>

#include "platform/physics/ColliderShape.h"

class btCollisionShape;

namespace engine {

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape);

}  // namespace engine
