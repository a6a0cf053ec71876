// Pushing on a level from the content's templates: a crate with a grab point
// on its south and one on its west side, pushed north, and a second crate
// beside it.
#include "game/player/CharacterPush.h"
#include "game/player/Health.h"
#include "game/world/PushedObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/FloatingJoystick.h"
#include "tests/game/world/RoadFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vec3;

// A crate at `x`, 3 north of the start, 1 unit wide, with its grab points and the mark ahead of it.
std::string Crate(int id, const std::string& name, float x) {
    // Takes four consecutive ids: the crate, then South, West and Ahead at +1, +2 and +3. Crates
    // therefore need ids at least 4 apart. The text is a bare run of objects with no comma at
    // either end, so the caller joins them.
    const std::string i = std::to_string(id);
    auto child = [&](int offset, const std::string& suffix, const std::string& position) {
        return R"(, {"id": )" + std::to_string(id + offset) + R"(, "name": ")" + name + suffix +
               R"(", "parent": )" + i + R"(, "position": )" + position + "}";
    };
    // The grab points are listed West first, so a push that ends up at South must have picked it
    // by distance and not by order. Ahead sits one unit north of the crate and sets the push
    // direction.
    return R"({"id": )" + i + R"(, "name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 3], "components": [
               {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "center": [0, 0.5, 0]}},
               {"type": "PushedObject", "fields": {"_interactPoints": [)" +
           std::to_string(id + 2) + ", " + std::to_string(id + 1) + R"(], "_rotatePosition": )" +
           std::to_string(id + 3) + "}}]}" + child(1, "South", "[0, 0, -0.9]") +
           child(2, "West", "[-0.9, 0, 0]") + child(3, "Ahead", "[0, 0, 1]");
}

// Adds two crates to the road scene and drives the push as a player would: WalkInto makes the
// contact, Grab waits until the crate is held, and Hold then pushes. Keep that order, since the
// joystick moves the crate just once it is carried.
class CharacterPushTest : public testing::RoadFixture {
protected:
    void SetUp() override {
        // Each crate is 1 wide, so they span -0.5 to 0.5 and 0.7 to 1.7. The gap of 0.2 lets the
        // player touch the first without the two crates meeting.
        Build(Crate(300, "Crate", 0.0f) + ", " + Crate(310, "Barrel", 1.2f));
        push = engine.FindObjectOfType<CharacterPush>();
        // Fetched once and kept, because the joystick's object is switched off during the walk and
        // the grab and the tests still have to ask about it.
        joystick = engine.FindObjectOfType<engine::FloatingJoystick>(true);
    }
    void Hold(engine::Vec2 direction) { engine::Input::SetJoystick(direction); }
    void Release() { engine::Input::SetJoystick({}); }
    // The player stands just south of the crate and touches it.
    void WalkInto(const std::string& crate) {
        // Places the player 0.9 south of the crate's centre, which is where its South grab point
        // lies, and gives physics a moment to report the contact.
        const Vec3 at = Object(crate)->transform().position();
        character->transform().SetPosition({at.x, 0.0f, at.z - 0.9f});
        Run(0.1f);
    }
    // Waits out the walk to the grab point and the grab.
    void Grab() { Run(1.5f); }
    Vec3 Player() const { return character->transform().position(); }
    Vec3 At(const std::string& name) const { return Object(name)->transform().position(); }
    bool Solid(const std::string& name) const {
        return Object(name)->GetComponent<engine::Collider>()->enabled();
    }
    bool Carried(const std::string& name) const {
        // A held crate is parented to the pushing character, so its parent tells whether it is
        // carried.
        return Object(name)->transform().parent() == &push->transform();
    }

    CharacterPush* push = nullptr;
    engine::FloatingJoystick* joystick = nullptr;
};

TEST_F(CharacterPushTest, TheCrateIsPushedItsDistanceOnlyWhileTheJoystickPointsAheadThenLetGo) {
    WalkInto("Crate");
    EXPECT_TRUE(push->IsPushing());
    EXPECT_FALSE(InputOn());
    EXPECT_FALSE(joystick->gameObject().activeSelf()) << "hidden during the walk and the grab";
    EXPECT_FALSE(Solid("Crate"));
    Grab();
    EXPECT_LT(Vec3::Distance(Player(), At("CrateSouth")), 0.15f) << "the nearer of the two grab points";
    EXPECT_NEAR(character->transform().eulerAngles().y, 0.0f, 1.0f) << "facing the push direction";
    EXPECT_TRUE(Carried("Crate"));
    EXPECT_TRUE(joystick->gameObject().activeSelf());
    EXPECT_FALSE(InputOn());

    const Vec3 before = At("Crate");
    // Both components are positive, so part of this input does point north; the crate must still
    // not move, which shows that the angle is tested and not just the forward share.
    Hold({0.7071f, 0.7071f});  // 45 degrees off
    Run(0.5f);
    EXPECT_LT(Vec3::Distance(At("Crate"), before), 1e-3f);

    Hold({0.0f, 1.0f});
    // Half a second at 1.5 units a second gives 0.75.
    Run(0.5f);
    EXPECT_NEAR(At("Crate").z - before.z, 0.75f, 0.1f) << "1.5 units a second";
    // With the half second before, this would make 1.5 * 1.5 = 2.25 units, but the push ends at
    // its distance of 1.5.
    Run(1.0f);
    EXPECT_FALSE(push->IsPushing());
    EXPECT_NEAR(At("Crate").z - before.z, 1.5f, 0.05f);
    EXPECT_FALSE(Carried("Crate"));
    EXPECT_EQ(Object("Crate")->transform().parent(), nullptr);
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(joystick->gameObject().activeSelf());

    // Without this the held stick would go on walking the player, who has the input back.
    Release();
    Run(0.1f);
    const Vec3 pushedTo = At("Crate");
    // Moves off first, so that walking in again is a fresh contact.
    StepAway();
    WalkInto("Crate");
    EXPECT_FALSE(push->IsPushing()) << "a pushed crate stays where it is, not solid, never pushed again";
    EXPECT_FALSE(Solid("Crate"));
    EXPECT_LT(Vec3::Distance(At("Crate"), pushedTo), 1e-3f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

TEST_F(CharacterPushTest, DeathMidPushLetsTheCrateGoAndLeavesMovementOff) {
    WalkInto("Crate");
    Grab();
    Hold({0.0f, 1.0f});
    Run(0.3f);
    // The stick stays held through the kill and the wait after it, so a push that was still
    // running would keep moving the character.
    character->KilledPush();
    Run(0.1f);
    EXPECT_FALSE(push->IsPushing());
    EXPECT_FALSE(Carried("Crate"));
    const Vec3 where = Player();
    Run(1.0f);
    EXPECT_LT(Vec3::Distance(Player(), where), 0.05f) << "the dead character is not pushed on";
    EXPECT_FALSE(InputOn());
}

TEST_F(CharacterPushTest, ASecondPropTouchedDuringAPushIsIgnored) {
    WalkInto("Crate");
    Grab();
    // Carried 1.2 units east (less than the push distance), into the barrel.
    character->transform().SetPosition(Player() + Vec3{1.2f, 0.0f, 0.0f});
    Run(0.2f);
    EXPECT_TRUE(push->IsPushing());
    EXPECT_TRUE(Carried("Crate"));
    EXPECT_FALSE(Carried("Barrel"));
    EXPECT_TRUE(Solid("Barrel"));
}

TEST_F(CharacterPushTest, AGripSetOffTheCharactersOriginStillEndsTheWalkWhenItsTweenIsOver) {
    // With the grip one unit above the origin, its distance to a grab point on the ground cannot
    // come down to zero, so the end of the walk must not depend on reaching the point.
    Object("Grip")->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    WalkInto("Crate");
    Grab();
    EXPECT_TRUE(Carried("Crate")) << "the grab followed the walk, so the input comes back at the end";
    Hold({0.0f, 1.0f});
    // Enough time for the full distance, since 1.5 units at 1.5 a second take 1 second.
    Run(1.5f);
    EXPECT_FALSE(push->IsPushing());
    EXPECT_TRUE(InputOn());
}

}  // namespace
}  // namespace game
