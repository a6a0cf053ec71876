// Props that come to life on their own: knocked over by the player, animated
// out of step with each other, turned toward what they watch.
#include <algorithm>
#include <set>

#include "game/world/AddImpulse.h"
#include "game/world/RotateAt.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "tests/game/world/RoadFixture.h"

namespace game {
namespace {

using engine::Vec3;

// Exercises props that react without being asked, each in a small scene built from text. The chair
// tests count log lines to tell one knock from two; the lamp tests collect values in sets to see
// how many differ; the portrait tests read a signed yaw. Where random values are involved the seed
// is set before the scene is built, because the props draw their values as they start.
class AddImpulseTest : public testing::RoadFixture {
protected:
    void SetUp() override {
        // The chair's trigger reaches 1.5 from its centre and its solid box 0.3, so a body can
        // touch the trigger without touching the chair itself.
        Build(R"({"id": 300, "name": "Chair", "position": [4, 0.5, 0], "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [3, 2, 3]}},
                {"type": "BoxCollider", "fields": {"size": [0.6, 1, 0.6]}},
                {"type": "Rigidbody", "fields": {"isKinematic": true}},
                {"type": "AddImpulse", "fields": {"_rigidbody": 300, "_trigger": 300, "_force": [0, 0, 100]}}]},
            {"id": 301, "name": "Ball", "position": [-4, 0.5, 0], "components": [
                {"type": "SphereCollider", "fields": {"radius": 0.3}},
                {"type": "Rigidbody", "fields": {"isKinematic": true}}]})");
        chair = Find<engine::Rigidbody>("Chair");
    }
    engine::Rigidbody* chair = nullptr;
};

TEST_F(AddImpulseTest, OnlyThePlayerKnocksThePropOverAndOnlyOnce) {
    // At z = 1.2 the ball is inside the trigger's reach of 1.5, so it is in contact and is turned
    // down for what it is, not for being too far off.
    Object("Ball")->transform().SetPosition({4, 0.5, 1.2});
    Run(0.2f);
    EXPECT_TRUE(chair->isKinematic()) << "a ball is not the player";

    // At 1.3 from the chair the player is inside the trigger but clear of the solid box, so the
    // push comes from the component and not from a collision.
    character->transform().SetPosition({4, 0, -1.3});
    Run(0.1f);
    ASSERT_FALSE(chair->isKinematic());
    // The trigger is listed before the solid box, so this looks at the trigger: it is switched off
    // with the knock.
    EXPECT_FALSE(Object("Chair")->GetComponent<engine::Collider>()->enabled());
    Run(0.4f);
    float z = Object("Chair")->transform().position().z;
    EXPECT_GT(z, 0.3f) << "one force of 100 over a physics step sends it off along +z";
    EXPECT_LT(Object("Chair")->transform().position().y, 0.5f) << "and it falls, dynamic now";

    StepAway();
    // The chair has moved, so the player is placed 1.3 from where it was last measured, not from
    // where it began.
    character->transform().SetPosition({4, 0, z - 1.3f});
    Run(0.1f);
    // Counts every matching line from the start of the test, so the first knock is included and
    // the total must stay at 1.
    auto knocks = std::count_if(log.lines.begin(), log.lines.end(), [](const engine::LogLine& line) {
        return line.text.find("'Chair' is knocked over") != std::string::npos;
    });
    EXPECT_EQ(knocks, 1) << "a second contact does nothing";
}

class AnimatedPropsTest : public testing::GameTest {
protected:
    // `count` lamps carrying `component`, each with its animator on a child; "SHADE" in
    // `component` stands for that child's id.
    void Lamps(int count, const std::string& component) {
        std::string objects;
        for (int i = 0; i < count; ++i) {
            // Lamp 0 gets id 10 and its shade 11, lamp 1 gets 20 and 21, and so on, so the ids
            // never clash.
            std::string id = std::to_string(10 * (i + 1));
            std::string shade = std::to_string(10 * (i + 1) + 1);
            std::string own = component;
            // Replaces the first "SHADE" alone; the word stands unquoted in the scene text, so
            // `"_animator": SHADE` becomes `"_animator": 11`, a number as an object id must be.
            if (auto at = own.find("SHADE"); at != std::string::npos) own.replace(at, 5, shade);
            if (!objects.empty()) objects += ",";
            objects += R"({"id": )" + id + R"(, "name": "Lamp)" + std::to_string(i) +
                       R"(", "components": [)" + own + R"(]}, {"id": )" + shade +
                       R"(, "name": "Shade", "parent": )" + id +
                       R"(, "components": [{"type": "Animator", "fields": {
                           "states": [{"name": "Rest"}, {"name": "Swing"}], "defaultState": "Rest"}}]})";
        }
        engine::SceneFile::Parse(R"({"objects": [)" + objects + "]}", "lamps")->Instantiate(engine, nullptr);
        engine.Step(testing::kFrame);
    }
    std::vector<engine::Animator*> Animators() const { return engine.FindObjectsOfType<engine::Animator>(); }
};

TEST_F(AnimatedPropsTest, EachLampStartsItsStateAtItsOwnRandomPoint) {
    // The fixed seed makes the draws the same on each run, and it must come before `Lamps`, which
    // steps a frame and so lets the components draw.
    engine::Random::InitState(7);
    Lamps(12, R"({"type": "AnimatorOffsetPlay", "fields": {"_targetStateAnimator": "Swing"}})");
    std::set<float> starts;
    for (engine::Animator* animator : Animators()) {
        EXPECT_EQ(animator->currentState(), "Swing");
        EXPECT_GE(animator->normalizedTime(), 0.0f);
        EXPECT_LE(animator->normalizedTime(), 1.1f);
        starts.insert(animator->normalizedTime());
    }
    // More than 6 different values among 12 lamps is asked for, not 12, so a few equal draws would
    // pass but one shared start would not.
    EXPECT_GT(starts.size(), 6u) << "identical lamps do not swing in step";
}

TEST_F(AnimatedPropsTest, WithTheDefaultsEachLampGetsASpeedFromHalfToFull) {
    engine::Random::InitState(11);
    Lamps(12, R"({"type": "AnimatorSpeedOverrite", "fields": {"_animator": SHADE}})");
    std::set<float> speeds;
    for (engine::Animator* animator : Animators()) {
        EXPECT_GE(animator->speed(), 0.5f);
        EXPECT_LE(animator->speed(), 1.0f);
        speeds.insert(animator->speed());
    }
    EXPECT_GT(speeds.size(), 6u);
}

class RotateAtTest : public testing::GameTest {
protected:
    // A portrait at the origin watching an eye at `eye`, or nothing.
    void Build(const std::string& eye, bool watching = true) {
        // With `watching` false the `_target` field is left out, though the eye is still in the
        // scene, so the portrait has something near it but no reference to it.
        engine::SceneFile::Parse(R"({"objects": [
            {"id": 1, "name": "Eye", "position": )" +
                                     eye + R"(},
            {"id": 2, "name": "Portrait", "components": [{"type": "RotateAt", "fields": {)" +
                                     std::string(watching ? R"("_target": 1)" : "") + R"(}}]}]})",
                                 "portrait")
            ->Instantiate(engine, nullptr);
    }
    // Maps the angle to the range from -180 to 180, so a turn to the left reads as a small
    // negative: 270 becomes -90 and 350 becomes -10.
    float Yaw() const {
        float yaw = engine.FindObject("Portrait")->transform().eulerAngles().y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }
};

TEST_F(RotateAtTest, TurnsSmoothlyAndUprightTowardItsTarget) {
    Build("[3, 1, 0]");
    Run(0.05f);
    // The full turn is 90 degrees; after 0.05 s it must have begun but not be complete.
    EXPECT_GT(Yaw(), 5.0f);
    EXPECT_LT(Yaw(), 85.0f) << "smoothed, not snapped";
    Run(1.0f);
    EXPECT_NEAR(Yaw(), 90.0f, 0.5f);
    // The eye is 1 above the portrait, so a pitch of 0 shows that the height difference is left
    // out of the turn.
    EXPECT_NEAR(engine.FindObject("Portrait")->transform().eulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(RotateAtTest, ATargetStraightOverheadTurnsItTowardTheTinyHorizontalOffset) {
    // The eye is 2 up but only 0.01 to the side along -x; with the height dropped, that sliver
    // still gives a clear heading of -90.
    Build("[-0.01, 2, 0]");
    Run(1.0f);
    EXPECT_NEAR(Yaw(), -90.0f, 0.5f);
}

TEST_F(RotateAtTest, WithoutATargetItKeepsItsHeading) {
    Build("[3, 0, 0]", false);
    Run(0.5f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace game
