/*
 * Flattens the enabled canvases into one list, back to front. They are filtered and sorted first,
 * then each tree is walked parent before child, so a later entry lies over an earlier one.
 */
#include "platform/ui/UiElements.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

void CollectBelow(GameObject& object, const Canvas& canvas, std::vector<UiElement>& out) {
    if (!object.activeInHierarchy()) return;
    // A nested canvas gets its own pass, so descending into it here would list its objects twice.
    // The starting object carries a Canvas too and must be let through.
    if (&object != &canvas.gameObject() && object.HasComponent<Canvas>()) return;
    out.push_back({&object, &canvas, ScreenRectOf(object)});
    for (Transform* child : object.transform().children()) CollectBelow(child->gameObject(), canvas, out);
}

}  // namespace

std::vector<UiElement> CollectUiElements(const Engine& engine) {
    std::vector<Canvas*> canvases = engine.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) { return !c->isActiveAndEnabled(); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    std::vector<UiElement> out;
    for (const Canvas* canvas : canvases) CollectBelow(canvas->gameObject(), *canvas, out);
    return out;
}

}  // namespace engine
