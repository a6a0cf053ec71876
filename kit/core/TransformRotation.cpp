#include "kit/core/TransformRotation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Lumeno::Core {

void TransformRotation::DeclareFields(engine::Fields<TransformRotation>& f) {
    f("RotationSpeed", &TransformRotation::RotationSpeed).Unit("deg/s");
    f("x", &TransformRotation::x);
    f("y", &TransformRotation::y);
    f("z", &TransformRotation::z);
}

void TransformRotation::Update() {
    const engine::Vec3 axis{x ? 1.0f : 0.0f, y ? 1.0f : 0.0f, z ? 1.0f : 0.0f};
    if (axis == engine::Vec3{}) return;
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() *
                       engine::Quat::AngleAxis(RotationSpeed * engine::Time::deltaTime(), axis));
}

REGISTER_COMPONENT(TransformRotation);

}  // namespace Lumeno::Core
