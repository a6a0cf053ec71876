/*
 * Sets the shared clock's time scale; a negative or NaN scale becomes 0.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {

void Time::SetTimeScale(float scale) {
    detail::Clock().timeScale = std::max(0.0f, scale);
}

}  // namespace engine
