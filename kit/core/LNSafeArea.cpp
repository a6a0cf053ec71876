#include "kit/core/LNSafeArea.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace Lumeno::Core {

// Anything else than a rectangle has no anchors to fit.
void SafeArea::Awake() {
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetAnchors(engine::Screen::SafeAreaAnchors());
}

[[maybe_unused]] static const bool kRegistered = [] {
    engine::ComponentRegistry::Add(SafeArea::SCENE_NAME,
                                   {&engine::ComponentType::Of<SafeArea>(), &engine::FieldsOf<SafeArea>()});
    return true;
}();

}  // namespace Lumeno::Core
