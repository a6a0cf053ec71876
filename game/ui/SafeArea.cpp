#include "game/ui/SafeArea.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace game {

void SafeArea::Awake() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Error("SafeArea on '" + gameObject().name() + "' has no RectTransform beside it");
        return;
    }
    // A screen without a size (headless, before the window opens) leaves the rectangle on the whole screen.
    rect->SetAnchors(engine::Screen::SafeAreaAnchors());
}

REGISTER_COMPONENT(SafeArea);

}  // namespace game
