/*
 * Operates buttons, toggles and text fields by object name, from code and from recorded input, and
 * checks when the operations take effect. A request made between frames is carried out during the
 * next step, and whether the button can be used is judged then. Requests that cannot be met leave
 * a warning or an error in the log and change nothing. The last test plays a whole recording
 * against a scene, both loaded from files.
 */
#include <filesystem>

#include "UiFixture.h"
#include "platform/engine/InputRecording.h"
#include "platform/engine/SceneFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"

namespace engine {
namespace {

using testing::UiFixture;

const std::filesystem::path kFixtures = std::filesystem::path(DREADHOUSE_FIXTURES_DIR) / "ui";

class UiDriverTest : public UiFixture {
protected:
    UiDriverTest() {
        canvas = &AddCanvas("Canvas");
        button = &AddControl<Button>("Reload", *canvas, {0, 0, 100, 100});
        button->onClick.Subscribe([this] { ++clicks; });
    }

    // Takes the events as comma-separated JSON objects and adds the surrounding document, so
    // callers leave out the outer brackets.
    void PlayRecording(const std::string& events) {
        engine.System<InputRecording>().LoadFromText(R"({"events": [)" + events + "]}", "recording");
    }

    GameObject* canvas;
    Button* button;
    int clicks = 0;
};

TEST_F(UiDriverTest, ARecordedButtonActionClicksTheNamedButtonInItsFrame) {
    // Frames count from 1, so the click belongs to the third step, and the fourth must not repeat
    // it.
    PlayRecording(R"({"frame": 3, "action": "button", "target": "Reload"})");
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 0);
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 1);
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDriverTest, APressIsCarriedOutInTheNextFrameOnlyIfTheButtonIsStillUsableThen) {
    EXPECT_TRUE(UiDriver::Press("Reload"));
    EXPECT_EQ(clicks, 0);
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 1);

    // The button is usable when pressed and blocked before the step, so the press is dropped with
    // a warning.
    UiDriver::Press(Handle<Button>(button));
    button->SetInteractable(false);
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Reload' is not interactable"));

    button->SetInteractable(true);
    Handle<Button> handle(button);
    UiDriver::Press(handle);
    engine.Destroy(button->gameObject());
    engine.Step(kFrame);  // destroyed at the end of this frame, after the UI pass: still pressed
    // The handle outlives its button. This press finds nothing to click, so the count stays at 2:
    // one from the first press and one from the frame of the destruction.
    UiDriver::Press(handle);
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the button is gone"));
}

TEST_F(UiDriverTest, HiddenOrMissingButtonsCannotBePressedByName) {
    // Hiding the canvas hides the button below it, although the button itself is untouched.
    canvas->SetActive(false);
    EXPECT_FALSE(UiDriver::Press("Reload"));
    EXPECT_FALSE(UiDriver::Press("Nowhere"));
    // A step is needed to show that the refused presses were not queued after all.
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no active object 'Nowhere' with a button"));
}

TEST_F(UiDriverTest, SettingAToggleTapsItOnlyWhenItsValueDiffers) {
    Toggle& toggle = AddControl<Toggle>("Consent", *canvas, {200, 0, 100, 100});
    int changes = 0;
    toggle.onValueChanged.Subscribe([&](bool) { ++changes; });
    UiDriver::SetToggle("Consent", false);
    UiDriver::SetToggle("Consent", true);
    // Must be compared with the value left by the call before. If both calls saw the toggle off,
    // the second tap would turn it off again and there would be two changes.
    UiDriver::SetToggle("Consent", true);
    engine.Step(kFrame);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(changes, 1);
}

TEST_F(UiDriverTest, MalformedRecordedActionsAreReportedAndChangeNothing) {
    // The first event names no target, the second asks a plain button to act as a toggle, and the
    // third types a number into an object without a text field. Each accounts for one error.
    PlayRecording(R"({"frame": 1, "action": "button"},
                     {"frame": 1, "action": "toggle", "target": "Reload"},
                     {"frame": 1, "action": "type", "target": "Reload", "text": 5})");
    engine.Step(kFrame);
    // A further step shows that the failed actions are neither retried nor reported again.
    engine.Step(kFrame);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(UiDriverTest, ARecordedRunDrivesASceneFromFilesThroughActionsPointerAndJoystick) {
    Screen::SetSize(1080, 1920);
    SceneFile::Load(kFixtures / "Scenes/Menu.json")->Instantiate(engine, nullptr);
    engine.System<InputRecording>().Load(kFixtures / "Inputs/Menu.json");
    int plays = 0, lockedClicks = 0;
    // Subscribed before the first step, so that clicks recorded for the earliest frames are
    // counted too.
    engine.FindObject("Play")->GetComponent<Button>()->onClick.Subscribe([&] { ++plays; });
    engine.FindObject("Locked")->GetComponent<Button>()->onClick.Subscribe([&] { ++lockedClicks; });
    std::vector<std::string> submitted;
    auto* location = engine.FindObject("Location")->GetComponent<InputField>();
    location->onSubmit.Subscribe([&](std::string text) { submitted.push_back(text); });

    for (int frame = 0; frame < 8; ++frame) engine.Step(kFrame);

    EXPECT_EQ(plays, 2);  // once by the action, once by the tap at the top centre
    EXPECT_FALSE(engine.FindObject("Sound")->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(submitted, (std::vector<std::string>{"12"}));
    EXPECT_EQ(lockedClicks, 0);
    // Read after the last frame while the stick is still held straight up, as no recorded release
    // has followed.
    Vec2 direction = engine.FindObject("Joystick")->GetComponent<FloatingJoystick>()->Direction();
    EXPECT_EQ(direction, (Vec2{0, 1}));
    EXPECT_TRUE(engine.System<InputRecording>().Finished());
}

}  // namespace
}  // namespace engine
