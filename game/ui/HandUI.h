// For recording videos: a hand drawn over the screen that follows the pointer
// with a little lag and closes while the primary button is held. Left Alt
// shows or hides it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/ui/Image.h"

namespace game {

class HandUI final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<HandUI>& f) {
        f("openedHand", &HandUI::openedHand);
        f("closedHand", &HandUI::closedHand);
        f("_speed", &HandUI::_speed).Unit("1/s");
        f("offSet", &HandUI::offSet).Unit("px");
    }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The screen point the hand is drawn at (its pivot), in pixels.
    engine::Vec2 ScreenPosition() const;

    std::string openedHand;
    std::string closedHand;
    // Added to the pointer position; the screen has no depth, so z is not used.
    engine::Vec3 offSet;

private:
    engine::Vec2 Target() const;
    void MoveTo(engine::Vec2 screenPoint);

    float _speed = 10.0f;
    engine::Handle<engine::Image> _image;
};

}  // namespace game
