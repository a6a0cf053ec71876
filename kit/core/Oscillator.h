// Swings its object between its start and start + movementVector along a sine
// of the time since the application started, once per period.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace Lumeno::Core {

class Oscillator final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Oscillator>& f);

    void Start() override;
    void Update() override;

private:
    engine::Vec3 movementVector{10.0f, 10.0f, 10.0f};
    float period = 2.0f;
    bool local = false;
    engine::Vec3 _startPosition;
};

}  // namespace Lumeno::Core
