/*
 * Checks how a character's state turns into the clip its body shows. Speed changes choose between
 * idle, walk and run, while an action or a death clip holds its place against them until it ends
 * or the state is reset. The fixture builds one body, initializes the player and sets it idle; the
 * cases then call it, advance game time where a clip has to run, and ask the underlying clip
 * player what is playing.
 */
#include "game/player/CharacterClipPlayer.h"

#include <utility>

#include "tests/game/GameTestSupport.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace game {
namespace {

using engine::ClipAsset;

// The body's clips as the player template sets them, with short fades.
engine::Json Clips() {
    // Id 1 is the body itself, which carries both components, so the reference points back to its
    // own object.
    engine::Json fields = {{"_clipPlayer", 1}};
    for (auto [field, clip] : {std::pair{"_Idle", "PlayerIdle"},
                               {"_Move", "PlayerWalk"},
                               {"_MoveEscape", "PlayerRun"},
                               {"_take", "PlayerTake"},
                               {"_push", "PlayerPush"},
                               {"_die", "PlayerDie"},
                               {"_pushedDie", "PlayerPushedDie"}})
        fields[field] = {{"clip", clip}, {"fadeDuration", 0.1}};
    return fields;
}

class CharacterClipPlayerTest : public testing::GameTest {
protected:
    void SetUp() override {
        engine::testing::SceneBuilder()
            .Object(1, "Body")
            .With("ClipPlayer")
            .With("CharacterClipPlayer", Clips())
            .Instantiate(engine, "body");
        player = engine.FindObjectOfType<CharacterClipPlayer>();
        ASSERT_NE(player, nullptr);
        player->Init();
        player->SetIdle();
    }

    bool Shows(const char* clip) const {
        return player->ClipPlayer()->IsPlaying(ClipAsset::LoadAsset(clip).get());
    }

    CharacterClipPlayer* player = nullptr;
};

TEST_F(CharacterClipPlayerTest, SpeedPicksIdleWalkOrRunAroundTheIdleThreshold) {
    struct Case {
        float speed;
        bool isRun;
        const char* clip;
    };
    // 0.05 still counts as idle and 0.06 moves, with or without running. Walk and idle alternate,
    // so each case must really change the clip.
    for (const Case& c : {Case{0.06f, false, "PlayerWalk"}, Case{0.05f, false, "PlayerIdle"},
                          Case{0.06f, true, "PlayerRun"}, Case{0.05f, true, "PlayerIdle"},
                          Case{3.18f, false, "PlayerWalk"}}) {
        player->SetSpeed(c.speed, c.isRun);
        EXPECT_TRUE(Shows(c.clip)) << c.speed << (c.isRun ? " running" : " walking");
    }
    player->SetSpeed(5.3f, true);
    EXPECT_TRUE(player->IsRun());
    player->SetSpeed(3.0f, false);
    EXPECT_FALSE(player->IsRun());
}

TEST_F(CharacterClipPlayerTest, TakeCallsBeginAtHalfTheClipAndCompleteAtItsEndThenIdles) {
    int begun = 0, completed = 0;
    player->Take([&] { ++begun; }, [&] { ++completed; });
    EXPECT_TRUE(Shows("PlayerTake"));
    // The checks fall at 0.45, 0.55 and 1.05 seconds, which brackets the half and the end of a
    // clip about one second long.
    Run(0.45f);
    EXPECT_EQ(begun, 0);
    Run(0.1f);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(completed, 0);
    // a speed change during the action is ignored
    player->SetSpeed(3.0f, false);
    EXPECT_TRUE(Shows("PlayerTake"));
    Run(0.5f);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(player->InAction());
    EXPECT_TRUE(Shows("PlayerIdle"));
    // after the action the next speed change picks the clip again
    player->SetSpeed(3.0f, false);
    EXPECT_TRUE(Shows("PlayerWalk"));
}

TEST_F(CharacterClipPlayerTest, PushHasNoEndAndHoldsTheActionState) {
    player->Push();
    // Longer than the take above needs to finish, so an action with an end would be expected to be
    // over by now.
    Run(2.5f);
    EXPECT_TRUE(player->InAction());
    player->SetSpeed(3.0f, false);
    EXPECT_TRUE(Shows("PlayerPush"));
}

TEST_F(CharacterClipPlayerTest, DeathClipsHoldUntilReset) {
    player->SetDie();
    EXPECT_TRUE(Shows("PlayerDie"));
    player->SetSpeed(3.0f, false);
    EXPECT_TRUE(Shows("PlayerDie"));
    // A second death clip replaces the first directly; unlike a speed change, it needs no reset in
    // between.
    player->SetPushed();
    EXPECT_TRUE(Shows("PlayerPushedDie"));
    player->ResetState();
    EXPECT_TRUE(Shows("PlayerIdle"));
    // Shows that the reset lifted the hold itself and did not merely switch the clip to idle.
    player->SetSpeed(3.0f, false);
    EXPECT_TRUE(Shows("PlayerWalk"));
}

}  // namespace
}  // namespace game
