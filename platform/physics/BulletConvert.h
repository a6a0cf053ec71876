// Conversions between the engine's value types and Bullet's.
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/engine/Math.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    // Bullet's constructor takes w last.
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    // Bullet's vector carries a fourth component as padding, which is dropped here.
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline Pose FromBullet(const btTransform& t) {
    // Bullet keeps the rotation as a 3x3 matrix, so getRotation works the quaternion out anew. All
    // four signs may come back flipped, which is still the same turn.
    return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())};
}

}  // namespace engine
