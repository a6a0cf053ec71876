// Moves its object along a vector by a fixed step every frame and sends it
// back to its start each time it has covered the whole vector.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace Lumeno::Core {

class TransformTranslation final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<TransformTranslation>& f);

    void Start() override;
    void Update() override;

private:
    // Per frame, not per second: the step is movementVector x speed x 0.01.
    static constexpr float kStepFactor = 0.01f;

    engine::Vec3 movementVector{10.0f, 10.0f, 10.0f};
    float speed = 1.0f;
    bool local = false;
    engine::Vec3 _startPosition;
    engine::Vec3 _offset;
};

}  // namespace Lumeno::Core
