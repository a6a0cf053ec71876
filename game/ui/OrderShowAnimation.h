// A staggered reveal: a curtain blocks input while the entries appear one
// after another, each after its own delay, over a background that fades in.
// Disabling it mid-reveal ends the reveal, hides the entries and lifts the
// curtain.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Image.h"

namespace game {

struct ObjectShowAnimation {
    engine::Handle<engine::GameObject> go;
    float delay = 0.0f;

    static void DeclareFields(engine::Fields<ObjectShowAnimation>& f) {
        f("go", &ObjectShowAnimation::go);
        f("delay", &ObjectShowAnimation::delay).Min(0).Unit("s");
    }

    void ActivateObject() const;
    void DeactivateObject() const;
};

class OrderShowAnimation final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<OrderShowAnimation>& f);

    void ActivateShow();
    void ResetState();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowCO();

    float _delay = 0.1f;
    engine::Handle<engine::GameObject> _curtain;
    engine::Handle<engine::Image> _BG;
    float _durationBG = 0.3f;
    float _delayBG = 0.0f;
    bool _autoActivate = false;
    std::vector<ObjectShowAnimation> _objectsShow;
};

}  // namespace game
