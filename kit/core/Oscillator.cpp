/*
 * Remembers the start position, then sets an absolute position from the clock each frame, so no
 * error builds up.
 */
#include "kit/core/Oscillator.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "kit/core/MoverPosition.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Lumeno::Core {

void Oscillator::DeclareFields(engine::Fields<Oscillator>& f) {
    f("movementVector", &Oscillator::movementVector);
    f("period", &Oscillator::period).Unit("s");
    f("local", &Oscillator::local);
}

void Oscillator::Start() {
    _startPosition = MoverPosition(transform(), local);
}

void Oscillator::Update() {
    // A zero or negative period leaves the object where it is and avoids dividing by zero.
    if (period <= std::numeric_limits<float>::denorm_min()) return;
    const float cycles = engine::Time::time() / period;
    // Shifts the sine from -1..1 to 0..1. With a period of 2 s the factor is 0.5 at 0 s, 1 at 0.5
    // s and 0 at 1.5 s.
    const float factor = std::sin(cycles * 2.0f * std::numbers::pi_v<float>) * 0.5f + 0.5f;
    SetMoverPosition(transform(), local, _startPosition + movementVector * factor);
}

REGISTER_COMPONENT(Oscillator);

}  // namespace Lumeno::Core
