// The base of what the front end draws: a colour, and whether the element
// catches the pointer (a raycast target blocks whatever lies below it, even
// when nothing on it answers the pointer). Drawn and hit only while enabled on
// an active object.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

protected:
    template <class T>
    static void DeclareGraphicFields(Fields<T>& f) {
        f("color", static_cast<Color T::*>(&Graphic::_color));
        f("raycastTarget", static_cast<bool T::*>(&Graphic::_raycastTarget));
    }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
