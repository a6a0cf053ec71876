// The cost of one window frame of a busy level: 300 objects (walls, props,
// pick-ups and characters) and its UI, drawn with SDL's software renderer and
// shown, in a phone-sized window on a private X server.
#include <benchmark/benchmark.h>

#include "VirtualDisplay.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Renderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/frontend/FrontEnd.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine::frontend {
namespace {

// Times Draw and Present on a fixed scene. DrawLevelFrame first makes sure of a display and opens
// the window, then fills an Engine through BuildLevel and BuildUi and steps it twice with a moving
// pointer. The timed loop never steps the engine, so simulation stays out of the figure. A missing
// display or window ends the run with an error instead of a time.
constexpr int kObjects = 300;
constexpr float kRoomSize = 40.0f;

// As a scene file sets them: a renderer's look has no setters.
void AddRenderer(GameObject& o, const char* shape, Color color) {
    Renderer& r = o.AddComponent<Renderer>();
    Json fields = {{"shape", shape}, {"color", {color.r, color.g, color.b, color.a}}};
    ReadFields(&r, FieldsOf<Renderer>(), fields, {"bench", o.name(), "Renderer", "", nullptr});
}

// The floor counts as the first object, so the loop starts at 1 and adds 299 more. The layout
// hangs on the order of the calls to next: adding, dropping or moving one shifts the numbers of
// everything after it and makes old timings hard to compare.
void BuildLevel(Engine& engine) {
    GameObject& floor = engine.CreateObject("Floor");
    // Half the 0.2 thickness below zero, so the floor's top face lies at y = 0.
    floor.transform().SetPosition({0, -0.1f, 0});
    floor.AddComponent<BoxCollider>().SetSize({kRoomSize, 0.2f, kRoomSize});
    AddRenderer(floor, "Box", {0.23f, 0.2f, 0.19f});
    // Deterministic, so every run draws the same frame.
    std::uint32_t seed = 12345;
    // The unsigned product wraps at 32 bits, which is well defined. Dropping the low 8 bits leaves
    // 24, which a float holds exactly, and dividing by 2^24 gives a fraction below 1. The first
    // call turns the seed into 87628868, then 342300, a fraction of about 0.0204, so the first x
    // is about -19.18.
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 1; i < kObjects; ++i) {
        GameObject& o = engine.CreateObject("Object " + std::to_string(i));
        // Braces evaluate left to right, so x takes the earlier number and z the later one. As
        // function arguments in parentheses their order would be up to the compiler.
        Vec3 at{next(-kRoomSize / 2, kRoomSize / 2), 0, next(-kRoomSize / 2, kRoomSize / 2)};
        o.transform().SetPositionAndRotation(at, Quat::Euler(0, next(0, 360), 0));
        // Over 1 to 299 this gives 74 walls and 75 of each other kind.
        switch (i % 4) {
            case 0:  // wall
                o.AddComponent<BoxCollider>().SetSize({next(2, 6), 3, 0.3f});
                AddRenderer(o, "Box", {0.42f, 0.38f, 0.36f});
                break;
            case 1:  // prop
                o.AddComponent<BoxCollider>().SetSize({next(0.5f, 1.5f), 1, next(0.5f, 1.5f)});
                AddRenderer(o, "Box", {0.35f, 0.25f, 0.19f});
                break;
            case 2:  // pick-up
                o.AddComponent<SphereCollider>().SetTrigger(true);
                AddRenderer(o, "Sphere", {0.9f, 0.75f, 0.2f});
                break;
            default:  // character
                o.AddComponent<CapsuleCollider>();
                AddRenderer(o, "Capsule", {0.25f, 0.5f, 1.0f});
                o.AddComponent<ClipPlayer>();
                break;
        }
    }
}

RectTransform& Place(GameObject& o, Anchors anchors, Vec2 position, Vec2 size) {
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetAnchors(anchors);
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    return r;
}

void BuildUi(Engine& engine) {
    GameObject& canvas = engine.CreateObject("GameUI");
    canvas.AddComponent<Canvas>();
    GameObject& zone = engine.CreateObject("Joystick", &canvas.transform());
    Place(zone, {{0, 0}, {1, 0.5f}}, {}, {});
    zone.AddComponent<Image>().SetColor(Color::Clear());
    zone.AddComponent<FloatingJoystick>();
    for (int i = 0; i < 6; ++i) {
        GameObject& slot = engine.CreateObject("Slot " + std::to_string(i), &canvas.transform());
        // A step of 60 with a width of 50 leaves a gap of 10 between slots; x runs from 40 to 340.
        Place(slot, {{0, 1}, {0, 1}}, {40.0f + 60 * i, -90}, {50, 50});
        slot.AddComponent<Image>().SetColor({0.1f, 0.1f, 0.1f, 0.7f});
        GameObject& count = engine.CreateObject("Count", &slot.transform());
        Place(count, {{0, 0}, {1, 1}}, {}, {});
        count.AddComponent<Text>().SetText(std::to_string(i));
        count.GetComponent<Text>()->SetFontSize(20);
    }
    GameObject& title = engine.CreateObject("Title", &canvas.transform());
    Place(title, {{0, 1}, {1, 1}}, {0, -20}, {-20, 40});
    title.AddComponent<Text>().SetText("Level 7 <color=#ff0000>Find the key</color>");
    title.GetComponent<Text>()->SetFontSize(24);

    GameObject& popup = engine.CreateObject("Message", &canvas.transform());
    Place(popup, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {0, 100}, {360, 140});
    popup.AddComponent<Image>().SetColor({0, 0, 0, 0.75f});
    GameObject& message = engine.CreateObject("Message Text", &popup.transform());
    Place(message, {{0, 0}, {1, 1}}, {}, {-20, -20});
    message.AddComponent<Text>().SetText("The door is locked.\nA key must be somewhere in the house.");
    message.GetComponent<Text>()->SetFontSize(20);
    GameObject& button = engine.CreateObject("Skip", &popup.transform());
    Place(button, {{0.5f, 0}, {0.5f, 0}}, {0, 30}, {160, 44});
    button.AddComponent<Image>().SetColor({0.6f, 0.1f, 0.1f});
    button.AddComponent<Button>();
    GameObject& sound = engine.CreateObject("Sound", &canvas.transform());
    Place(sound, {{1, 1}, {1, 1}}, {-40, -40}, {40, 40});
    sound.AddComponent<Toggle>().SetIsOnWithoutNotify(true);
}

void DrawLevelFrame(benchmark::State& state) {
    bool xvfbMissing = false;
    // An empty string means success. This comes before the window is opened, which needs the
    // display.
    if (std::string error = testing::VirtualDisplay::Ensure(xvfbMissing); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    Log::SetLevel(LogLevel::Warning);
    // SDL reads this hint when it creates a renderer, so it has to be set before the front end
    // opens.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    auto frontEnd = FrontEnd::Open();
    if (!frontEnd) {
        state.SkipWithError("no window");
        return;
    }
    Engine engine;
    BuildLevel(engine);
    BuildUi(engine);
    // A finger on the joystick, dragging it.
    Input::SetPointer({200, 150}, true);
    // The press gets a step of its own. With both positions set before a single step, the second
    // would overwrite the first and there would be no drag, just a press at the later point.
    engine.Step(1.0f / 60.0f);
    Input::SetPointer({250, 200}, true);
    engine.Step(1.0f / 60.0f);
    for (auto _ : state) {
        frontEnd->Draw(engine);
        frontEnd->Present();
    }
    // Counts the floor and the scattered objects, not the UI.
    state.counters["objects"] = static_cast<double>(kObjects);
}
BENCHMARK(DrawLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace engine::frontend
