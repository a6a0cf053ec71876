// A screen-space canvas: its object and everything below it are laid out over
// the whole screen. Canvases with a higher sorting order are drawn, and take
// the pointer, on top of those with a lower one.
//
// A canvas that names the screen size its UI was authored for is laid out in
// those pixels and scaled to the screen, the authored size fitted inside it
// (so a phone's UI fits a small window); without one it is laid out in screen
// pixels.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {

class Canvas final : public Component {
public:
    static void DeclareFields(Fields<Canvas>& f) {
        f("sortingOrder", &Canvas::_sortingOrder);
        f("referenceResolution", &Canvas::_referenceResolution).Unit("px");
    }

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Zero in either axis: no authored size.
    void SetReferenceResolution(Vec2 size) { _referenceResolution = size; }
    // Screen pixels per authored pixel; 1 without an authored size or a screen.
    float scaleFactor() const;

    // A canvas is what puts UI on screen, so it starts the UI system that routes the pointer.
    void Awake() override;

private:
    int _sortingOrder = 0;
    Vec2 _referenceResolution;
};

}  // namespace engine
