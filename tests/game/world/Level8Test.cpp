// Level 8 played from fresh saved data on its own recording, as
// `dreadhouse --playthrough --scene "Level 8"` plays it:
// the fake door, the knocked chair, the boards, the lever and the bookcase on
// the road, and the doll that the lever wakes.
#include <algorithm>
#include <set>

#include "game/world/DestructibleBox.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vec3;

// Plays the whole level from its recording and checks where the props end up, which sounds were
// started and which scenes were passed. The loop copies positions out of the scene on each frame,
// because the objects belong to a level that is gone by the time the lobby is checked. The helpers
// look objects up by name on each call instead of holding pointers.
class Level8Test : public testing::LevelFlowFixture {
protected:
    Vec3 At(const char* name) const { return engine.FindObject(name)->transform().position(); }
    engine::NullAudioDevice& Device() { return *engine.System<engine::AudioSystem>().nullDevice(); }
    // Counts the voices of one clip among those started at index `from` or later; `from` must not
    // exceed the number already started, or the range begins past its end.
    int EffectsPlayed(const std::string& clip, std::size_t from) {
        const auto& started = Device().started();
        return static_cast<int>(
            std::count_if(started.begin() + static_cast<std::ptrdiff_t>(from), started.end(),
                          [&](const engine::VoiceRecord& voice) { return voice.clip == clip; }));
    }
    // A name that finds nothing counts as not seen, the same as an object that is inactive or
    // under an inactive parent.
    bool Seen(const char* name) const {
        auto* object = engine.FindObject(name);
        return object && object->activeInHierarchy();
    }
};

TEST_F(Level8Test, TheRecordingPlaysThroughTheFakeDoorTheBoardsAndTheLeverAndWins) {
    PlayFromFreshStart("Level 8");
    engine.Step(testing::kFrame);
    // A set drops equal values, so two lamps sharing a speed would leave it with fewer than three
    // entries.
    std::set<float> lampSpeeds;
    for (auto* lamp : engine.FindObjectsOfType<engine::Animator>()) {
        EXPECT_EQ(lamp->currentState(), "Swing");
        EXPECT_GE(lamp->speed(), 0.5f);
        EXPECT_LE(lamp->speed(), 1.0f);
        lampSpeeds.insert(lamp->speed());
    }
    EXPECT_EQ(lampSpeeds.size(), 3u) << "the three swinging lamps, each at its own pace";
    // Sounds started during the load and the first step lie below this index and stay out of the
    // counts at the end.
    const std::size_t voicesBefore = Device().started().size();
    int crateBreaks = 0;
    engine.FindObject("Crate")->GetComponent<DestructibleBox>()->onActivate.Subscribe([&] { ++crateBreaks; });

    float doorSlidAt = 0.0f;
    float lastFrame = 0.0f;
    Vec3 chair, plank, bookcase, shadow, doll;
    bool leverTurned = false;
    while (engine::Time::unscaledTime() < 30.0f) {
        engine.Step(testing::kFrame);
        if (engine.SceneLoadPending() || engine.ActiveSceneName() != "Level 8") break;
        lastFrame = engine::Time::unscaledTime();
        // Keeps the first time the door is past 2.09; a door that never gets there leaves 0 and
        // fails the later check for more than 5 seconds.
        if (doorSlidAt == 0.0f && At("FakeDoor").x > 2.09f) doorSlidAt = lastFrame;
        chair = At("Chair");
        // The piece is looked up anew and may be absent, in which case the last position found is
        // kept.
        if (auto* piece = engine.FindObject("Plank2")) plank = piece->transform().position();
        bookcase = At("Bookcase");
        shadow = At("BookcaseShadow");
        doll = At("Doll");
        // Overwritten on each frame rather than latched, so the state on the level's last sampled
        // frame decides, and a lever that turned back would fail.
        leverTurned = Seen("LampOn") && !Seen("LampOff") &&
                      engine.FindObject("LeverPush")->GetComponent<engine::Collider>()->enabled();
    }
    ASSERT_TRUE(RunUntilScene("Lobby", 2.0f));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Level 8", "Boot", "Level 8", "Lobby"}));
    EXPECT_GT(doorSlidAt, 5.0f) << "the fake door slid into the wall once it had slammed";
    EXPECT_GT(chair.x, 1.5f) << "the chair was knocked aside, off the road";
    EXPECT_GT(plank.z, 9.5f) << "the boards' pieces flew on, away from the player";
    EXPECT_TRUE(leverTurned) << "the pulled lever lit the lamp and made its other side usable";
    EXPECT_NEAR(bookcase.x, 2.3f, 1e-3f) << "the bookcase slid to the end of its track";
    EXPECT_NEAR(shadow.x, bookcase.x, 1e-3f);
    EXPECT_NEAR(shadow.y, 0.02f, 1e-4f) << "its shadow follows along the floor";
    EXPECT_EQ(crateBreaks, 1) << "the doll walked through the crate";
    EXPECT_LE(Vec3::Distance(doll, {-3, 0, 13.2f}), 1.01f);
    EXPECT_EQ(GameData::Instance()->LevelNumber(), 8);
    EXPECT_EQ(EffectsPlayed("DoorCreak", voicesBefore), 1)
        << "the fake door sounds as it swings; the slam is silent";
    EXPECT_EQ(EffectsPlayed("BoxBreak", voicesBefore), 2) << "the boards and the crate";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

}  // namespace
}  // namespace game
