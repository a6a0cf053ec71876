/*
 * Gives the fixture level just enough behaviour to test the front end: joystick input becomes
 * movement and a clip, and a timed panel offers a button that loads the active scene again.
 */
#include "FixtureComponents.h"

#include <memory>

#include "platform/animation/ClipPlayer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/FloatingJoystick.h"

namespace engine::frontend::testing {

void FixtureWalker::Start() {
    _joystick = Handle<FloatingJoystick>(engine().FindObjectOfType<FloatingJoystick>());
    _clips = Handle<ClipPlayer>(gameObject().GetComponentInChildren<ClipPlayer>());
    _idle = std::make_shared<const ClipAsset>("Idle", 1.0f, true);
    _walk = std::make_shared<const ClipAsset>("Walk", 0.8f, true);
}

// The stick's x and y become world x and z, so half a tilt walks at half speed. With no joystick
// the step is zero and the idle clip plays. The forward direction is set for a non-zero step
// alone, as a zero vector points nowhere.
void FixtureWalker::Update() {
    FloatingJoystick* joystick = _joystick.Get();
    Vec2 d = joystick ? joystick->Direction() : Vec2{};
    Vec3 step{d.x, 0, d.y};
    if (step.SqrMagnitude() > 0) {
        transform().Translate(step * (_speed * Time::deltaTime()), Space::World);
        transform().SetForward(step);
    }
    if (ClipPlayer* clips = _clips.Get()) clips->Play(step.SqrMagnitude() > 0 ? _walk : _idle);
}

void FixtureLoseScreen::Start() {
    if (Button* button = _reloadButton.Get())
        button->onClick.Subscribe(*this, [this] { engine().LoadScene(engine().ActiveSceneName()); });
    StartRoutine(ShowAfterDelay());
}

Routine FixtureLoseScreen::ShowAfterDelay() {
    co_await WaitSeconds(_delay);
    if (GameObject* panel = _panel.Get()) panel->SetActive(true);
}

REGISTER_COMPONENT(FixtureWalker);
REGISTER_COMPONENT(FixtureLoseScreen);
REGISTER_COMPONENT(FixturePauseProbe);

}  // namespace engine::frontend::testing
