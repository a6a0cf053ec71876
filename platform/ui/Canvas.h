// A screen-space canvas: its object and everything below it are laid out over
// the whole screen. Canvases with a higher sorting order are drawn, and take
// the pointer, on top of those with a lower one.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {

class Canvas final : public Component {
public:
    static void DeclareFields(Fields<Canvas>& f) { f("sortingOrder", &Canvas::_sortingOrder); }

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // A canvas is what puts UI on screen, so it starts the UI system that routes the pointer.
    void Awake() override;

private:
    int _sortingOrder = 0;
};

}  // namespace engine
