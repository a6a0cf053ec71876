/*
 * Checks how a player's character dies, survives and comes back. Damage through Health and a
 * deadly touch through KilledPush lead to the same onDie event, which the fixture counts, but to
 * different clips. The cases then read the state that death leaves on the body, the movement and
 * the touch collider, and what ResetState restores.
 */
#include "game/player/Character.h"

#include "game/player/CharacterInteract.h"
#include "platform/physics/Collider.h"
#include "tests/game/player/PlayerFixture.h"

namespace game {
namespace {

using testing::Body;

class CharacterTest : public testing::PlayerFixture {
protected:
    void SetUp() override {
        // placed away from the start mark, which Init moves it to
        Build(Body::Level, {}, true);
        character->onDie.Subscribe([this] { ++deaths; });
    }
    // Goes through CharacterInteract to reach the collider on that child, not another collider of
    // the character.
    engine::Collider* InteractCollider() const {
        return character->gameObject().GetComponentInChildren<CharacterInteract>()->GetComponent<engine::Collider>();
    }
    int deaths = 0;
};

TEST_F(CharacterTest, DeathPlaysTheDeathClipFreezesTheBodyAndIsReportedOnce) {
    Hold({0, 1});
    Run(0.5f);
    health->Damaged(1'000'000);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Shows("PlayerDie"));
    EXPECT_TRUE(body_->isKinematic());
    EXPECT_FALSE(character->enabled());
    EXPECT_FALSE(InteractCollider()->enabled()) << "a dead player touches nothing more";
    EXPECT_FALSE(move->IsActive());
    // Both ways to die are tried again on the dead character, and neither may raise onDie a second
    // time.
    health->Damaged(10);
    character->KilledPush();
    EXPECT_EQ(deaths, 1);
}

TEST_F(CharacterTest, ADeadlyTouchKillsWithThePushedDownDeath) {
    character->KilledPush();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Shows("PlayerPushedDie"));
}

TEST_F(CharacterTest, AShieldedDeadlyTouchLeavesALivingCharacterThatStillWalks) {
    health->SetImmortal();
    character->KilledPush();
    EXPECT_EQ(deaths, 0);
    // The shield prevents the death but not the loss: health is 0 while the character lives on.
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
    EXPECT_FALSE(clips->IsDead());
    EXPECT_FALSE(Shows("PlayerPushedDie"));
    Hold({0, 1});
    Run(0.5f);
    EXPECT_GT(Position().z, 0.5f);
    EXPECT_TRUE(Shows("PlayerWalk"));
}

TEST_F(CharacterTest, ResetStateBringsADeadCharacterBackAtTheStart) {
    // Walks away first, so that standing at exactly zero after the reset proves a move back. No
    // frame runs in between, so the held joystick cannot shift it.
    Hold({0, 1});
    Run(0.5f);
    health->Damaged(1'000'000);
    character->ResetState();
    EXPECT_EQ(Position(), engine::Vec3::Zero());
    EXPECT_FALSE(health->IsDie());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
    EXPECT_TRUE(Shows("PlayerIdle"));
    EXPECT_TRUE(move->IsActive());
}

}  // namespace
}  // namespace game
