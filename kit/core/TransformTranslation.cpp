#include "kit/core/TransformTranslation.h"

#include <cmath>

#include "kit/core/MoverPosition.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Core {

void TransformTranslation::DeclareFields(engine::Fields<TransformTranslation>& f) {
    f("movementVector", &TransformTranslation::movementVector);
    f("speed", &TransformTranslation::speed);
    f("local", &TransformTranslation::local);
}

void TransformTranslation::Start() {
    _startPosition = MoverPosition(transform(), local);
}

void TransformTranslation::Update() {
    _offset += movementVector * speed * kStepFactor;
    const bool covered = std::abs(_offset.x) >= std::abs(movementVector.x) &&
                         std::abs(_offset.y) >= std::abs(movementVector.y) &&
                         std::abs(_offset.z) >= std::abs(movementVector.z);
    if (covered) _offset = {};
    SetMoverPosition(transform(), local, _startPosition + _offset);
}

REGISTER_COMPONENT(TransformTranslation);

}  // namespace Lumeno::Core
