/*
 * Checks that the step loop follows the character's movement on both the level and the lobby body.
 * The fixture first builds a sound service with one looping source, then the player, whose
 * movement is driven through the joystick. Each case lets game time pass and compares the flags of
 * the movement sound with the clip heard on that source.
 */
#include <string>

#include "game/player/CharacterMoveSound.h"
#include "platform/audio/AudioSource.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace game {
namespace {

using testing::Body;

class CharacterMoveSoundTest : public testing::PlayerFixture, public ::testing::WithParamInterface<Body> {
protected:
    void SetUp() override {
        // Walk and run steps share one source, so at most one loop can sound and a run has to
        // replace the walk. Preset 2 maps to the walk loop and 6 to the run loop.
        engine::testing::SceneBuilder()
            .Object(1, "SoundService")
            .With(
                "SoundService",
                {{"_loopSource", 2},
                 {"_clipPresets",
                  {{{"audioClipId", 2}, {"Clip", "StepsWalk"}}, {{"audioClipId", 6}, {"Clip", "StepsRun"}}}}})
            .Object(2, "Steps", {{"parent", 1}})
            .With("AudioSource", {{"playOnAwake", false}, {"loop", true}})
            .Instantiate(engine, "sound");
        steps = engine.FindObject("Steps")->GetComponent<engine::AudioSource>();
        Build(GetParam(), {}, true);
        sound = engine.FindObjectOfType<CharacterMoveSound>();
    }
    // The step loop that sounds now, or empty.
    std::string Loop() const { return steps->isPlaying() ? steps->clip()->name() : ""; }

    CharacterMoveSound* sound = nullptr;
    engine::AudioSource* steps = nullptr;
};

TEST_P(CharacterMoveSoundTest, WalkingStartsTheWalkLoopAndRunningTheRunLoop) {
    Run(0.2f);
    EXPECT_FALSE(sound->IsMove() || sound->IsRun()) << "standing still";
    EXPECT_EQ(Loop(), "");
    Hold({0, 1});
    Run(0.5f);
    EXPECT_TRUE(sound->IsMove());
    EXPECT_FALSE(sound->IsRun());
    EXPECT_EQ(Loop(), "StepsWalk");
    move->SwitchToRun();
    Run(0.3f);
    EXPECT_TRUE(sound->IsRun());
    EXPECT_TRUE(sound->IsMove()) << "a walk that turns into a run keeps both loops noted";
    EXPECT_EQ(Loop(), "StepsRun");
}

TEST_P(CharacterMoveSoundTest, StoppingEndsTheLoopOnceTheBodyIsSlowWhateverClipPlays) {
    Hold({0, 1});
    Run(0.5f);
    Release();
    // Just long enough for the body to slow down but not for the walk clip to give way, which
    // separates a stop judged by speed from one judged by clip.
    Run(0.1f);
    EXPECT_TRUE(Shows("PlayerWalk")) << "the walk clip still shows while the factor falls";
    EXPECT_FALSE(sound->IsMove());
    EXPECT_EQ(Loop(), "");
}

TEST_P(CharacterMoveSoundTest, SwitchedOffItStopsTheLoop) {
    Hold({0, 1});
    Run(0.5f);
    ASSERT_EQ(Loop(), "StepsWalk");
    sound->SetEnabled(false);
    EXPECT_EQ(Loop(), "");
}

TEST_P(CharacterMoveSoundTest, DeathSwitchesTheStepSoundsOff) {
    Hold({0, 1});
    Run(0.5f);
    ASSERT_EQ(Loop(), "StepsWalk");
    // Far more damage than the character can take, so a single call kills it.
    health->Damaged(1'000'000);
    EXPECT_FALSE(sound->enabled());
    EXPECT_EQ(Loop(), "");
}

INSTANTIATE_TEST_SUITE_P(Bodies, CharacterMoveSoundTest, ::testing::Values(Body::Level, Body::Lobby),
                         [](const auto& info) { return info.param == Body::Level ? "Level" : "Lobby"; });

}  // namespace
}  // namespace game
