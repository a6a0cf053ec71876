/*
 * Plays recorded input events into an Engine and checks what a component's Update sees in each
 * frame. Play loads a JSON text into the InputRecording system and steps the engine; InputWatcher
 * samples the Input state once per Update, so one entry of its list stands for one Step. Events
 * are placed by frame, counted from 1, or by time, and set the joystick, a key or the pointer, or
 * call a named action handler. Loading is tested by itself as well: a malformed text must throw
 * and leave the earlier recording in use.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/engine/Input.h"
#include "platform/engine/InputRecording.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// What one frame's Update saw.
struct Seen {
    Vec2 joystick;
    bool escape = false, escapeDown = false, escapeUp = false;
    bool pointer = false, pointerDown = false, pointerUp = false;
    Vec2 pointerPosition;
    bool space = false;
};

class InputWatcher : public Component {
public:
    void Update() override {
        // The values are paired with the members of Seen by position, so both orders must be
        // changed together; two swapped bools would still compile.
        frames.push_back({Input::joystick(), Input::GetKey(Key::Escape), Input::GetKeyDown(Key::Escape),
                          Input::GetKeyUp(Key::Escape), Input::GetPointer(), Input::GetPointerDown(),
                          Input::GetPointerUp(), Input::pointerPosition(), Input::GetKey(Key::Space)});
    }
    std::vector<Seen> frames;
};

class InputRecordingTest : public ::testing::Test {
protected:
    // Frame n of the run is frames[n - 1].
    const std::vector<Seen>& Play(const std::string& events, int frameCount, float dt) {
        // Loading comes before the first Step, because an event for frame 1 must be there when
        // that frame begins.
        recording.LoadFromText(events, "recording.json");
        for (int i = 0; i < frameCount; ++i) engine.Step(dt);
        return watcher.frames;
    }
    testing::LogCatcher log;
    Engine engine;
    // Members are initialised in the order of their declaration, so engine has to stand above the
    // recording and the watcher that are taken from it.
    InputRecording& recording = engine.System<InputRecording>();
    InputWatcher& watcher = engine.CreateObject("watcher").AddComponent<InputWatcher>();
};

TEST_F(InputRecordingTest, EventsByFrameReachThatFramesUpdateWithTheirEdges) {
    // Frame 2 is frames[1], so frames[0] still reads a joystick of 0, 0. Escape goes down in frame
    // 3 and up in frame 5, which makes it held in frames[2] and frames[3], with the down edge in
    // frames[2] and the up edge in frames[4].
    const auto& frames = Play(R"({"events": [
        {"frame": 2, "joystick": [0, 1]},
        {"frame": 3, "key": "Escape", "down": true},
        {"frame": 4, "pointer": [200, 400], "down": true},
        {"frame": 5, "key": "Escape", "down": false},
        {"frame": 5, "pointer": [210, 400], "down": false}]})",
                              6, 0.02f);
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0].joystick, Vec2(0, 0));
    EXPECT_EQ(frames[1].joystick, Vec2(0, 1));
    EXPECT_FALSE(frames[1].escape);

    EXPECT_TRUE(frames[2].escape);
    EXPECT_TRUE(frames[2].escapeDown);
    EXPECT_TRUE(frames[3].escape);
    EXPECT_FALSE(frames[3].escapeDown) << "the edge lasts one frame";
    EXPECT_FALSE(frames[4].escape);
    EXPECT_TRUE(frames[4].escapeUp);
    EXPECT_FALSE(frames[5].escapeUp);

    EXPECT_FALSE(frames[2].pointer);
    EXPECT_TRUE(frames[3].pointerDown);
    EXPECT_EQ(frames[3].pointerPosition, Vec2(200, 400));
    EXPECT_TRUE(frames[4].pointerUp);
    EXPECT_EQ(frames[4].pointerPosition, Vec2(210, 400));
    EXPECT_EQ(frames[5].joystick, Vec2(0, 1)) << "the joystick holds until the next event";
    // The last event belongs to frame 5, so nothing is left to play after six steps.
    EXPECT_TRUE(recording.Finished());
}

TEST_F(InputRecordingTest, EventsByTimeFollowUnscaledTime) {
    // A scale of 0 stops scaled time, so the events below can only come due by the unscaled clock.
    Time::SetTimeScale(0.0f);
    // Steps of 0.125 add up without rounding: unscaled time is 0.25 in the second frame and 0.5 in
    // the fourth, hence frames[1] and frames[3]. The key event gives no "down" and counts as a
    // press.
    const auto& frames = Play(R"({"events": [
        {"time": 0.25, "joystick": [-1, 0]},
        {"time": 0.5, "key": "Space"}]})",
                              5, 0.125f);
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0].joystick, Vec2(0, 0));
    EXPECT_EQ(frames[1].joystick, Vec2(-1, 0));
    EXPECT_FALSE(frames[2].space);
    EXPECT_TRUE(frames[3].space);
}

TEST_F(InputRecordingTest, ABadEventIsAnErrorNamingTheFileAndTheEvent) {
    struct Case {
        const char* events;
        const char* message;
    };
    // Event numbers in the messages count from 0, so a fault in the second entry is event #1. The
    // cases with a good first entry tell a real position from a constant 0.
    for (const Case& c : {
             Case{R"({"events": [{"frame": 1}, {"frame": 2, "key": "Banana"}]})",
                  "recording.json: object event #1: unknown key \"Banana\""},
             Case{R"({"events": [{"key": "Space"}]})",
                  "recording.json: object event #0: needs a 'frame' or a 'time'"},
             Case{R"({"events": [{"frame": 1, "joystick": [1]}]})",
                  "recording.json: object event #0, field 'joystick': expected a list of 2 numbers"},
             Case{R"({"events": [{"frame": 1, "key": "Space", "down": 1}]})",
                  "recording.json: object event #0, field 'down': expected true or false"},
             Case{R"({"events": [{"frame": 1}, {"frame": 2, "pointer": [1, 2], "down": "yes"}]})",
                  "recording.json: object event #1, field 'down': expected true or false"},
             Case{R"({"events": [{"frame": 1.5}]})", "object event #0, field 'frame': expected a whole number"},
             Case{R"({"events": [{"time": "soon"}]})", "object event #0, field 'time': expected a number"},
             Case{R"({"events": [{"frame": 1, "pointer": [1, "x"]}]})",
                  "object event #0, field 'pointer': expected a list of 2 numbers"},
             Case{R"({"events": [{"frame": 1, "action": 5}]})",
                  "object event #0, field 'action': expected a text"},
             Case{R"({"events": [7]})", "object event #0: expected an object"},
             Case{R"({"frames": []})", "recording.json: expected an object with a list 'events'"},
         }) {
        try {
            recording.LoadFromText(c.events, "recording.json");
            // Names the text that was wrongly accepted and lets the loop go on, so one failure
            // does not hide the later cases.
            ADD_FAILURE() << "accepted " << c.events;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(InputRecordingTest, ARefusedFileLeavesTheRecordingInUse) {
    recording.LoadFromText(R"({"events": [{"frame": 2, "joystick": [1, 0]}]})", "good.json");
    // The refused text must neither replace nor clear the first one: the joystick event from
    // good.json still arrives in frame 2, and the recording then counts as finished.
    EXPECT_THROW(recording.LoadFromText(R"({"events": [{"frame": 1, "down": 1}]})", "bad.json"), ContentError);
    engine.Step(0.02f);
    engine.Step(0.02f);
    ASSERT_EQ(watcher.frames.size(), 2u);
    EXPECT_EQ(watcher.frames[1].joystick, Vec2(1, 0));
    EXPECT_TRUE(recording.Finished());
}

TEST_F(InputRecordingTest, AnActionHandlerThatThrowsIsReportedWithTheEventAndTheFrameGoesOn) {
    // The handler is registered under a name before the play starts, and the event's "action" text
    // selects it.
    InputRecording::SetActionHandler("explode", [](const Json&) { throw std::runtime_error("boom"); });
    // Both events belong to frame 1 and the throwing one is listed first, so the joystick value
    // proves that the exception did not cut the frame's events short.
    const auto& frames = Play(R"({"events": [
        {"frame": 1, "action": "explode"},
        {"frame": 1, "joystick": [0, -1]}]})",
                              1, 0.02f);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].joystick, Vec2(0, -1)) << "the next event of the frame still applies";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "recording.json: event #0: action 'explode' failed: boom"));
}

}  // namespace
}  // namespace engine
