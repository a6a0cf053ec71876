// The player's task receiver with the parts it drives: scripted walks, turns,
// jumps and action clips, each ending with exactly one callback.
#include <cmath>

#include "game/player/CharacterForcedMove.h"
#include "game/player/CharacterTaskReceiver.h"
#include "game/player/Jump.h"
#include "tests/game/player/PlayerFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vec3;
using testing::Body;

// Every case begins with a Level character that has stood on a floor for 0.2 s, so a walk or jump
// starts from rest near the origin, facing +z.
class CharacterTaskReceiverTest : public testing::PlayerFixture {
protected:
    void SetUp() override {
        Build(Body::Level, engine::Json::object(), true);
        receiver = character->CharacterTaskReceiver();
        Run(0.2f);  // settle on the floor
    }
    // The mark has a position but no collider, so a walk or jump can reach it without being
    // blocked. The engine owns it, and the reference is good until the object is destroyed.
    engine::GameObject& Mark(Vec3 at, const char* name = "Mark") {
        engine::GameObject& mark = engine.CreateObject(name);
        mark.transform().SetPosition(at);
        return mark;
    }
    // The callback holds references to the caller's counter and list, so both must outlive any
    // walk or jump still under way. Passing the same list to several callbacks records the order
    // in which they came.
    TaskCallback Count(int& calls, std::vector<std::string>* order = nullptr, const char* what = "") {
        return [&calls, order, what] {
            ++calls;
            if (order) order->push_back(what);
        };
    }
    float Yaw() const { return character->transform().eulerAngles().y; }
    // Drops the height, so that distances to marks on the floor do not depend on how high the
    // body's origin rests.
    Vec3 Flat(Vec3 v) const { return {v.x, 0.0f, v.z}; }

    CharacterTaskReceiver* receiver = nullptr;
};

TEST_F(CharacterTaskReceiverTest, InputOffAndOnAgainStopsAndRestoresMovementAndTheJoystick) {
    receiver->SwitchInputControl(false);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    // Hold writes the direction straight into Input, so it arrives even though the joystick object
    // is inactive. The character standing still therefore shows that the movement itself is off.
    Hold({0, 1});
    Run(0.5f);
    EXPECT_LT(std::abs(Position().z), 0.05f);
    receiver->SwitchInputControl(true);
    EXPECT_TRUE(move->IsActive());
    EXPECT_TRUE(joystick->gameObject().activeSelf());
}

TEST_F(CharacterTaskReceiverTest, AnActionClipCallsItsActionMomentAtHalfAndItsEndAtTheEnd) {
    std::vector<std::string> order;
    int begins = 0, ends = 0;
    receiver->ActionAnimation(ActionAnimationType::take, Count(begins, &order, "moment"),
                              Count(ends, &order, "end"));
    // The checks at 0.45 s and 0.55 s bracket the action moment, and the last one, at 1.05 s,
    // comes after the end of the clip.
    Run(0.45f);
    EXPECT_EQ(begins, 0);
    Run(0.1f);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 0);
    Run(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"moment", "end"}));
    EXPECT_TRUE(Shows("PlayerIdle"));
}

// Nothing is run between the requests and the checks, so the callbacks must come from inside the
// calls themselves. The jump, the empty path and the null target give one each and the action clip
// gives both of its own: 1 + 1 + 2 + 1 = 5. A sequence waiting on any of these would hang if a
// refusal stayed silent.
TEST_F(CharacterTaskReceiverTest, RequestsTheCharacterCannotCarryOutCallBackAtOnceWithAWarning) {
    int calls = 0;
    receiver->JumpToPosition({1, 0, 1}, 2.0f, Count(calls));
    receiver->MoveToPath({}, 2.0f, Count(calls));
    receiver->ActionAnimation(ActionAnimationType::push, Count(calls), Count(calls));
    receiver->MoveToTarget({}, Count(calls), 0.1f);
    EXPECT_EQ(calls, 5);
    EXPECT_GE(log.Count(LogLevel::Warning), 3);
}

TEST_F(CharacterTaskReceiverTest, AWalkToATargetFacesItMovesAtTheStepSpeedAndStopsWithinItsDistance) {
    engine::GameObject& goal = Mark({0, 0, 3});
    int calls = 0;
    // From the origin to 0.5 short of z = 3 is 2.5 units, about 1.36 s at 1.84 units a second. The
    // character is thus still walking after the first second, when the speed is measured, and has
    // long arrived after 2.5 s.
    receiver->MoveToTarget(&goal, Count(calls), 0.5f);
    EXPECT_TRUE(Shows("PlayerWalk"));
    Run(0.5f);
    EXPECT_NEAR(Yaw(), 0.0f, 1.0f);
    // Speed is taken over the second half-second, so that the start of the walk does not distort
    // it: 1.84 x 0.5 = 0.92 units expected.
    const float z = Position().z;
    Run(0.5f);
    EXPECT_NEAR(Position().z - z, 1.84f * 0.5f, 0.1f) << "2.3 x 40 x 0.02 = 1.84 units a second";
    Run(1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_LE((Flat(Position()) - Vec3{0, 0, 3}).Magnitude(), 0.5f);
    EXPECT_GT((Flat(Position()) - Vec3{0, 0, 3}).Magnitude(), 0.3f)
        << "it stops at the distance, not on the mark";
    EXPECT_TRUE(Shows("PlayerIdle"));
    // Another second at rest would show a callback repeated by a walk that had not really ended.
    Run(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CharacterTaskReceiverTest, AWalkToAPointStartedWithinTheStopDistanceCallsBackAtOnce) {
    int calls = 0;
    auto* forced = character->GetComponent<CharacterForcedMove>();
    // The walk is started on the component itself, and no frame runs before the check: the
    // callback has to come during StartMove.
    forced->StartMove(Position() + Vec3{0.05f, 0, 0}, 2.0f, Count(calls));
    EXPECT_EQ(calls, 1);
}

TEST_F(CharacterTaskReceiverTest, AWalkToAPointSteersAlongACurveAndCallsBackOnceOnArrival) {
    int calls = 0;
    receiver->MoveToPosition({2, 0, 3}, 2.0f, Count(calls));
    Run(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(Position().z, 0.5f) << "it sets off along its own forward direction";
    Run(4.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_LE((Flat(Position()) - Vec3{2, 0, 3}).Magnitude(), 0.15f);
}

// The callback must fall between 0.15 s and 0.25 s. The mark lies on +x and the character starts
// facing +z, which makes the final yaw 90 degrees.
TEST_F(CharacterTaskReceiverTest, ATurnFacesTheTargetAndCallsBackAfterPointTwoSeconds) {
    engine::GameObject& side = Mark({5, 0, 0});
    int calls = 0;
    receiver->RotateToTarget(&side, Count(calls));
    Run(0.15f);
    EXPECT_EQ(calls, 0);
    Run(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(Yaw(), 90.0f, 1.0f);
}

TEST_F(CharacterTaskReceiverTest, AJumpLandsExactlyOnItsTargetAfterItsDurationThenEndsAndCallsBack) {
    engine::GameObject& crate = Mark({0, 0.5f, 2});
    std::vector<std::string> order;
    int ends = 0, calls = 0;
    auto* jump = character->GetComponent<game::Jump>();
    jump->onEnd.Subscribe([&] {
        order.push_back("end");
        ++ends;
    });
    // The 99 does not stretch the jump: it has landed and called back within 1.05 s.
    receiver->JumpToTarget(&crate, 99.0f, Count(calls, &order, "callback"));
    Run(0.5f);
    // A straight line from the floor to the mark would be at 0.25 half-way, so a height above 0.9
    // needs a real arc.
    EXPECT_GT(Position().y, 0.9f) << "half-way it is in the air";
    Run(0.55f);
    // Subscribers of onEnd hear of the landing before the task's own callback runs, so whatever
    // the callback starts next comes after their cleanup.
    EXPECT_EQ(order, (std::vector<std::string>{"end", "callback"}));
    EXPECT_LT((Position() - Vec3{0, 0.5f, 2}).Magnitude(), 0.05f);
    EXPECT_TRUE(Shows("PlayerIdle"));
}

TEST_F(CharacterTaskReceiverTest, AJumpWhoseTargetGoesEndsWhereTheCharacterIsAndStillCallsBack) {
    engine::GameObject& crate = Mark({0, 0, 4});
    int calls = 0;
    receiver->JumpToTarget(&crate, 1.0f, Count(calls));
    Run(0.3f);
    // The target goes in mid-jump. The jump must not follow a dead object, nor leave its caller
    // waiting.
    engine.Destroy(crate);
    Run(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(character->gameObject().IsDestroying());
    EXPECT_TRUE(Shows("PlayerIdle"));
    const Vec3 there = Position();
    // The two bounds place the character between its start and the mark at z = 4: neither sent
    // back nor moved on to the landing point.
    EXPECT_GT(there.z, 0.3f);
    EXPECT_LT(there.z, 3.0f);
    // Runs past the moment the jump would have landed, to catch a second callback.
    Run(1.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
