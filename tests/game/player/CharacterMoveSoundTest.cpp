#include "game/player/CharacterMoveSound.h"

#include "tests/game/player/PlayerFixture.h"

namespace game {
namespace {

using testing::Body;

class CharacterMoveSoundTest : public testing::PlayerFixture, public ::testing::WithParamInterface<Body> {
protected:
    void SetUp() override {
        Build(GetParam(), {}, true);
        sound = engine.FindObjectOfType<CharacterMoveSound>();
    }
    CharacterMoveSound* sound = nullptr;
};

TEST_P(CharacterMoveSoundTest, WalkingStartsTheWalkLoopAndRunningTheRunLoop) {
    Run(0.2f);
    EXPECT_FALSE(sound->IsMove() || sound->IsRun()) << "standing still";
    Hold({0, 1});
    Run(0.5f);
    EXPECT_TRUE(sound->IsMove());
    EXPECT_FALSE(sound->IsRun());
    move->SwitchToRun();
    Run(0.3f);
    EXPECT_TRUE(sound->IsRun());
    EXPECT_TRUE(sound->IsMove()) << "a walk that turns into a run keeps both loops noted";
}

TEST_P(CharacterMoveSoundTest, StoppingEndsTheLoopOnceTheBodyIsSlowWhateverClipPlays) {
    Hold({0, 1});
    Run(0.5f);
    Release();
    Run(0.1f);
    EXPECT_TRUE(Shows("PlayerWalk")) << "the walk clip still shows while the factor falls";
    EXPECT_FALSE(sound->IsMove());
}

TEST_P(CharacterMoveSoundTest, DeathSwitchesTheStepSoundsOff) {
    Hold({0, 1});
    Run(0.5f);
    health->Damaged(1'000'000);
    EXPECT_FALSE(sound->enabled());
}

INSTANTIATE_TEST_SUITE_P(Bodies, CharacterMoveSoundTest, ::testing::Values(Body::Level, Body::Lobby),
                         [](const auto& info) { return info.param == Body::Level ? "Level" : "Lobby"; });

}  // namespace
}  // namespace game
