// Turns its object about the chosen axes of its own space at a constant speed.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace Lumeno::Core {

class TransformRotation final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<TransformRotation>& f);

    void Update() override;

private:
    float RotationSpeed = 0.0f;  // degrees per second
    bool x = false;
    bool y = false;
    bool z = false;
};

}  // namespace Lumeno::Core
