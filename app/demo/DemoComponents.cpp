// A small demonstration of the engine until the game's scenes arrive: objects
// that move each frame and a routine that switches scenes, then quits.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace app::demo {

using namespace engine;

// Moves its object in a straight line, by velocity times frame time: the default covers one unit
// along x per second at any frame rate. World space keeps the object's rotation from turning the
// path.
class DemoMover final : public Component {
public:
    static void DeclareFields(Fields<DemoMover>& f) {
        f("_velocity", &DemoMover::_velocity);
    }
    void Update() override { transform().Translate(_velocity * Time::deltaTime(), Space::World); }

private:
    Vec3 _velocity{1, 0, 0};
};

// Start launches one routine, which waits, logs the watched object's position and then moves on to
// the next scene.
class DemoSceneSwitch final : public Component {
public:
    static void DeclareFields(Fields<DemoSceneSwitch>& f) {
        f("_delay", &DemoSceneSwitch::_delay).Min(0).Unit("s");
        f("_nextScene", &DemoSceneSwitch::_nextScene);
        f("_watched", &DemoSceneSwitch::_watched);
    }
    void Start() override { StartRoutine(SwitchAfterDelay()); }

private:
    Routine SwitchAfterDelay() {
        co_await WaitSeconds(_delay);
        // The handle is looked up after the wait, so the position is the one reached by then; with
        // no object the log line is skipped.
        if (GameObject* watched = _watched.Get()) {
            Vec3 p = watched->transform().position();
            Log::Info("'" + watched->name() + "' reached (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                      std::to_string(p.z) + ")");
        }
        // An empty name marks the last scene of a chain, and the run quits there.
        if (_nextScene.empty()) {
            Engine::Current().Quit();
        } else {
            Engine::Current().LoadScene(_nextScene);
        }
    }

    float _delay = 1.0f;
    std::string _nextScene;
    Handle<GameObject> _watched;
};

REGISTER_COMPONENT(DemoMover);
REGISTER_COMPONENT(DemoSceneSwitch);

}  // namespace app::demo
