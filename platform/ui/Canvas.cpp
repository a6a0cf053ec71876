#include "platform/ui/Canvas.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() {
    engine().System<UiSystem>();
}

REGISTER_COMPONENT(Canvas);

}  // namespace engine
