// A scrolling view: its own rectangle is the viewport and `content` the
// taller rectangle that moves inside it (vertically).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class ScrollRect final : public Component {
public:
    static void DeclareFields(Fields<ScrollRect>& f) { f("content", &ScrollRect::_content); }

    Handle<RectTransform> content() const { return _content; }
    void SetContent(Handle<RectTransform> content) { _content = content; }

    // 0 shows the bottom of the content, 1 its top; 1 when the content fits the
    // viewport (or there is none), as there is nothing to scroll.
    float verticalNormalizedPosition() const;
    // Moves the content; the position is kept within 0 to 1.
    void SetVerticalNormalizedPosition(float position);

private:
    Handle<RectTransform> _content;
};

}  // namespace engine
