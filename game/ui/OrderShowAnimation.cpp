/*
 * Reveals a list of objects one by one while a curtain object is active and a background fades in.
 * ActivateShow starts ShowCO, from OnEnable if _autoActivate is set or as a registered action. The
 * fade is a tween running beside the routine, so the entries do not wait for it to end.
 */
#include "game/ui/OrderShowAnimation.h"

#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/motion/Tweens.h"

namespace game {

namespace em = ExtensionMethods;

void ObjectShowAnimation::ActivateObject() const {
    em::Activate(go);
}
void ObjectShowAnimation::DeactivateObject() const {
    em::Deactivate(go);
}

void OrderShowAnimation::DeclareFields(engine::Fields<OrderShowAnimation>& f) {
    f("_delay", &OrderShowAnimation::_delay).Min(0).Unit("s");
    f("_curtain", &OrderShowAnimation::_curtain);
    f("_BG", &OrderShowAnimation::_BG);
    f("_durationBG", &OrderShowAnimation::_durationBG).Min(0).Unit("s");
    f("_delayBG", &OrderShowAnimation::_delayBG).Min(0).Unit("s");
    f("_autoActivate", &OrderShowAnimation::_autoActivate);
    f("_objectsShow", &OrderShowAnimation::_objectsShow);
}

void OrderShowAnimation::OnEnable() {
    if (_autoActivate) ActivateShow();
}

void OrderShowAnimation::OnDisable() {
    // A reveal cut short must not leave the curtain blocking input.
    StopAllRoutines();
    em::Deactivate(_curtain);
    ResetState();
}

// Entries are not hidden first: a replay needs ResetState before it, or objects that are already
// active just stay visible.
void OrderShowAnimation::ActivateShow() {
    StartRoutine(ShowCO());
}

void OrderShowAnimation::ResetState() {
    for (const auto& entry : _objectsShow) entry.DeactivateObject();
}

engine::Routine OrderShowAnimation::ShowCO() {
    em::Activate(_curtain);
    if (auto* background = _BG.Get()) {
        engine::Color opaque = background->color();
        opaque.a = 1.0f;
        engine::Color clear = opaque;
        clear.a = 0.0f;
        // Made clear before activation, so the background does not appear at full opacity while
        // _delayBG runs.
        background->SetColor(clear);
        em::Activate(background);
        // The setter keeps a handle, not the raw pointer, because the image may be gone before the
        // tween ends.
        engine::Tweens::Value(background->gameObject(), clear, opaque, _durationBG,
                              [image = engine::Handle<engine::Image>(background)](engine::Color c) {
                                  if (auto* live = image.Get()) live->SetColor(c);
                              })
            .SetDelay(_delayBG);
    }
    co_await engine::WaitSeconds(_delay);
    for (const auto& entry : _objectsShow) {
        // Delays add up: with _delay 0.1 and entry delays 0.2 and 0.3, the objects appear after
        // about 0.3 and 0.6 s.
        co_await engine::WaitSeconds(entry.delay);
        entry.ActivateObject();
    }
    em::Deactivate(_curtain);
}

REGISTER_COMPONENT(OrderShowAnimation);
REGISTER_ACTION(OrderShowAnimation, ActivateShow);
REGISTER_ACTION(OrderShowAnimation, ResetState);

}  // namespace game
