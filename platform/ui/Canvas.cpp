/*
 * Starts the UI system when a canvas awakes and works out the factor that fits its authored layout
 * to the screen.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() {
    engine().System<UiSystem>();
}

REGISTER_COMPONENT(Canvas);

float Canvas::scaleFactor() const {
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1.0f;
    // The smaller ratio wins: 1080 x 1920 on a 540 x 1200 screen gives min(0.5, 0.625) = 0.5.
    const float scale = std::min(static_cast<float>(Screen::width()) / _referenceResolution.x,
                                 static_cast<float>(Screen::height()) / _referenceResolution.y);
    return scale > 0 ? scale : 1.0f;
}

}  // namespace engine
