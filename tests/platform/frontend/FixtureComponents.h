// Stand-ins for the game in the front end's fixture level: a walker steered
// by the floating joystick, a lose screen that shows after a delay and whose
// button reloads the level, and a probe that hears the application's pause.
#pragma once

#include <memory>

#include "platform/animation/ClipAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"

namespace engine {
class ClipPlayer;
class FloatingJoystick;
}  // namespace engine

namespace engine::frontend::testing {

class FixtureWalker final : public Component {
public:
    static void DeclareFields(Fields<FixtureWalker>& f) { f("_speed", &FixtureWalker::_speed).Unit("m/s"); }

    void Start() override;
    void Update() override;

private:
    float _speed = 3.0f;
    Handle<FloatingJoystick> _joystick;
    Handle<ClipPlayer> _clips;
    std::shared_ptr<const ClipAsset> _idle, _walk;
};

class FixtureLoseScreen final : public Component {
public:
    static void DeclareFields(Fields<FixtureLoseScreen>& f) {
        f("_delay", &FixtureLoseScreen::_delay).Min(0).Unit("s");
        f("_panel", &FixtureLoseScreen::_panel);
        f("_reloadButton", &FixtureLoseScreen::_reloadButton);
    }

    void Start() override;

private:
    Routine ShowAfterDelay();

    float _delay = 1.0f;
    Handle<GameObject> _panel;
    Handle<Button> _reloadButton;
};

class FixturePauseProbe final : public Component {
public:
    static void DeclareFields(Fields<FixturePauseProbe>&) {}
    void OnApplicationPause(bool paused) override { lastPause = paused ? 1 : 0; }

    static inline int lastPause = -1;  // -1: not heard
};

}  // namespace engine::frontend::testing
