/*
 * Replays recorded input through level 4 and checks the player's speed and the clips that the
 * headless audio device recorded. SetUp loads the recording, then passes through the boot scene,
 * where the sound service comes from, back into the level. The test steps frame by frame until the
 * player dies, comparing speed with the stalker's distance, and afterwards looks up the clips by
 * name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/player/CharacterMove.h"
#include "game/player/Health.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/InputRecording.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game::testing {
namespace {

// Level 4's recorded run from fresh saved data, listened to: the boot scene's
// sound service plays it, and the stalker's nearness makes the player run.
class LevelFourSoundTest : public LevelFlowFixture {
protected:
    void SetUp() override {
        // Loaded before the scene, so the input is in place when the level begins.
        engine.System<engine::InputRecording>().Load(engine::Content::Path("Input/Level4.json"));
        engine.LoadScene("Level 4");
        ASSERT_TRUE(RunUntilScene("Boot", 0.1f));
        ASSERT_TRUE(RunUntilScene("Level 4", 4.2f));
    }
    // Searches the device's whole history, so a clip counts even if it started in the boot scene
    // or has already ended.
    bool Started(const std::string& clip) const {
        const auto& started = engine.FindSystem<engine::AudioSystem>()->nullDevice()->started();
        return std::any_of(started.begin(), started.end(),
                           [&](const auto& voice) { return voice.clip == clip; });
    }
    CharacterMove& Move() const { return *Find<CharacterMove>(); }
};

TEST_F(LevelFourSoundTest, ThePlayerWalksThenRunsOnceTheStalkerIsNearAndDiesToTheSoundOfIt) {
    EXPECT_FLOAT_EQ(Move().Speed(), 3.0f);
    EXPECT_TRUE(Started("HouseDrone")) << "the music plays from the boot scene on";
    bool ranWhileStalkerNear = true;
    bool ran = false;
    // Ends at death or after 8 s, so a run in which the player survives fails at the assertion
    // below instead of looping on.
    for (float t = 0.0f; t < 8.0f && !Find<Health>()->IsDie(); t += kFrame) {
        engine.Step(kFrame);
        const float distance = engine::Vec3::Distance(engine.FindObject("Stalker")->transform().position(),
                                                      Move().transform().position());
        // One near frame at another speed turns the flag false for good. It begins true and would
        // stay so if the stalker never came near, which is why ran is checked as well.
        if (distance < 6.0f) ranWhileStalkerNear = ranWhileStalkerNear && Move().Speed() == 5.0f;
        ran = ran || Move().Speed() == 5.0f;
    }
    ASSERT_TRUE(Find<Health>()->IsDie());
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ranWhileStalkerNear);
    EXPECT_TRUE(Started("StepsWalk"));
    EXPECT_TRUE(Started("ButcherGrowl")) << "the stalker's cry when it sets off after the player";
    EXPECT_TRUE(Started("Strike")) << "its swing";
    EXPECT_TRUE(Started("PlayerScream"));
    EXPECT_FALSE(engine.FindObject("Steps")->GetComponent<engine::AudioSource>()->isPlaying())
        << "the steps stop at death";
    // The losing sound is looked for after the death, with 3 s allowed for it to start.
    Run(3.0f);
    EXPECT_TRUE(Started("LoseSting"));
}

}  // namespace
}  // namespace game::testing
