// The figures that kill on touch: their walks on the fixed clock, and their
// touches through the player's contact dispatch.
#include <optional>
#include <tuple>

#include "game/player/Health.h"
#include "game/world/DeathScrimer.h"
#include "game/world/EnemyMoveForward.h"
#include "game/world/Kid.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Renderer.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/world/RoadFixture.h"

namespace game {
namespace {

using engine::LogLevel;

class FigureWalkTest : public testing::GameTest {
protected:
    // Init is called by hand right after instantiation, which makes it the zero point for the
    // times in the cases. The type and the fields are pasted into the JSON as they are, so
    // `fields` has to be a whole object, `{}` at least.
    engine::GameObject& Build(const std::string& type, const std::string& fields) {
        engine::SceneFile::Parse(R"({"objects": [{"id": 1, "name": "Figure", "components": [
            {"type": "ClipPlayer"}, {"type": ")" +
                                     type + R"(", "fields": )" + fields + "}]}]}",
                                 "figure")
            ->Instantiate(engine, nullptr);
        auto* figure = engine.FindObject("Figure");
        if (auto* kid = figure->GetComponent<Kid>()) kid->Init();
        if (auto* walker = figure->GetComponent<EnemyMoveForward>()) walker->Init();
        return *figure;
    }
    // Looks the figure up by name on each call, so only one figure may exist at a time. Cases that
    // build several destroy the old one and step a frame first.
    engine::ClipPlayer& Clips() { return *engine.FindObject("Figure")->GetComponent<engine::ClipPlayer>(); }
};

// When each figure sets off, arrives and takes its final step, in seconds since Init; each wait,
// even of 0 s, and the arrival cost a frame.
struct WalkCase {
    const char* type;
    const char* fields;
    float distance;
    float starts;
    float arrives;
    float stops;
};

TEST_F(FigureWalkTest, AFigureWaitsWalksItsDistanceAlongItsFacingPausesAndStops) {
    // Arrival is the start plus distance over speed, and the stop is the arrival plus the end
    // delay. With the defaults that is 1, 1 + 1/1 = 2 and 2 + 1 = 3 s; the last row gives 0, 1/4 =
    // 0.25 and 0.25 + 0.5 = 0.75 s.
    const WalkCase cases[] = {
        {"Kid", R"({"_move": {"clip": "EnemyWalk"}})", 1, 1, 2, 3},
        {"EnemyMoveForward", R"({"_move": {"clip": "EnemyWalk"}})", 1, 1, 2, 3},
        {"EnemyMoveForward", R"({"_delayMove": 0, "_delayEnd": 0, "_distanceMove": 2, "_speed": 2})", 2, 0, 1,
         1},
        {"Kid", R"({"_move": {"clip": "EnemyWalk"}, "_delayMove": 0, "_delayEnd": 0.5, "_speed": 4})", 1, 0,
         0.25f, 0.75f},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.fields);
        engine::GameObject& figure = Build(c.type, c.fields);
        // The figure is turned only after Init, so the walk has to follow the facing it has when
        // it sets off. A heading fixed during Init would send it along z and fail the check in the
        // loop.
        figure.transform().SetEulerAngles({0, 90, 0});  // facing +x
        std::optional<float> started, arrived, stopped;
        // The time starts at one frame because each pass steps before it looks. The loop runs half
        // a second past the expected stop, so a figure that went on walking would break the
        // distance limit below.
        for (float t = testing::kFrame; t < c.stops + 0.5f; t += testing::kFrame) {
            engine.Step(testing::kFrame);
            engine::Vec3 at = figure.transform().position();
            EXPECT_NEAR(at.z, 0.0f, 1e-4f) << "it walks straight ahead";
            if (!started && at.x > 0.0f) started = t;
            if (!arrived && at.x >= c.distance) arrived = t;
            // None of these figures has an idle clip, so the final step switches the clip player
            // off, and that marks the stop.
            if (!stopped && !Clips().enabled()) stopped = t;
        }
        ASSERT_TRUE(started && arrived && stopped);
        // Three frames cover the two waits and the arrival, and the half frame absorbs rounding in
        // the summed time.
        EXPECT_NEAR(*started, c.starts, 3.5f * testing::kFrame);
        EXPECT_NEAR(*arrived, c.arrives, 3.5f * testing::kFrame);
        EXPECT_NEAR(*stopped, c.stops, 3.5f * testing::kFrame);
        // 4 is the highest speed in the table, so 4/60 is the farthest a figure can go in one
        // frame of 1/60 s.
        EXPECT_LE(figure.transform().position().x, c.distance + 4.0f / 60.0f + 1e-4f)
            << "at most one frame's overshoot";
        engine.Destroy(figure);
        engine.Step(testing::kFrame);
    }
}

TEST_F(FigureWalkTest, AKidStandsInItsFirstWalkPoseUntilItWalksAtARandomClipSpeed) {
    Build("Kid", R"({"_move": {"clip": "EnemyWalk"}, "_destroyInEnd": true})");
    ASSERT_NE(Clips().currentClip(), nullptr);
    EXPECT_EQ(Clips().currentClip()->name(), "EnemyWalk");
    // Still inside the default wait of 1 s: the clip is already chosen but held at speed 0, which
    // keeps it on its first frame.
    Run(0.9f);
    EXPECT_EQ(Clips().current().speed(), 0.0f);
    EXPECT_EQ(Clips().current().time(), 0.0f);
    Run(0.2f);
    // The clip's speed is drawn at random, so only its range can be checked.
    EXPECT_GE(Clips().current().speed(), 0.6f);
    EXPECT_LE(Clips().current().speed(), 1.0f);
    EXPECT_GT(Clips().current().time(), 0.0f);
    // The clock reaches 3.1 s, past the final step at 3 s, where _destroyInEnd removes the figure
    // instead of freezing it.
    Run(2.0f);
    EXPECT_EQ(engine.FindObject("Figure"), nullptr) << "removed at its final step";
}

TEST_F(FigureWalkTest, AKidWithoutItsWalkingClipSaysSoAndWalksWithoutOne) {
    engine::GameObject& kid = Build("Kid", "{}");
    // The error is already logged by the time Build returns, so a missing clip is reported before
    // the walk begins.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Kid 'Figure' has no walking clip (_move)"));
    // One second of waiting and one of walking, plus a little for the frames they cost. The figure
    // was not turned, so it walks along +z.
    Run(2.1f);
    EXPECT_GE(kid.transform().position().z, 1.0f);
}

TEST_F(FigureWalkTest, AtTheEndAWalkerIdlesFreezesOrIsRemoved) {
    // Unlike Kid, which varies its clip speed without being asked, this walker is given
    // _randomSpeedAnimation here.
    engine::GameObject& idler =
        Build("EnemyMoveForward", R"({"_idle": {"clip": "EnemyIdle"}, "_move": {"clip": "EnemyWalk"},
                                      "_randomSpeedAnimation": true})");
    EXPECT_EQ(Clips().currentClip()->name(), "EnemyIdle");
    Run(1.1f);
    EXPECT_EQ(Clips().currentClip()->name(), "EnemyWalk");
    EXPECT_GE(Clips().current().speed(), 0.6f);
    EXPECT_LE(Clips().current().speed(), 1.0f);
    Run(2.0f);
    // At 3.1 s the walker is back in its idle clip. The clip player must stay enabled, or the idle
    // would be frozen.
    EXPECT_EQ(Clips().currentClip()->name(), "EnemyIdle");
    EXPECT_TRUE(Clips().enabled());
    engine.Destroy(idler);
    engine.Step(testing::kFrame);

    engine::GameObject& glider = Build("EnemyMoveForward", R"({"_destroyInEnd": true})");
    EXPECT_EQ(Clips().currentClip(), nullptr);
    Run(2.1f);
    EXPECT_GE(glider.transform().position().z, 1.0f) << "it glides without a walking clip";
    Run(1.0f);
    EXPECT_EQ(engine.FindObject("Figure"), nullptr);
}

// The player touches the figures in a level; the touch goes through the player's contact dispatch.
class DeadlyTouchTest : public testing::RoadFixture {
protected:
    // The figure stands at (4, 0, 4) with a capsule of radius 0.3. Its effect is an inactive
    // child, so a case can tell when the figure switches it on.
    void BuildFigure(const std::string& type, const std::string& fields) {
        Build(R"({"id": 300, "name": "Figure", "position": [4, 0, 4], "components": [
            {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.6, "center": [0, 0.8, 0]}},
            {"type": "Renderer", "fields": {"shape": "Capsule"}},
            {"type": ")" +
              type + R"(", "fields": )" + fields + R"(}]},
            {"id": 301, "name": "Effect", "parent": 300, "active": false})");
    }
    Health& PlayerHealth() { return *character->gameObject().GetComponentInChildren<Health>(); }
};

// Each case pairs a figure type with whether the player is shielded, four in all, because both
// types must treat a touch alike.
class WalkingFigureTouchTest : public DeadlyTouchTest,
                               public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(WalkingFigureTouchTest, TouchingAWalkingFigureKillsThePlayerUnlessTheShieldTakesTheBlow) {
    auto [type, shielded] = GetParam();
    BuildFigure(type, R"({"_move": {"clip": "EnemyWalk"}})");
    // The shield is good for one blow: the touch clears it and leaves the player alive.
    if (shielded) PlayerHealth().SetImmortal();
    Touch("Figure");
    EXPECT_EQ(PlayerHealth().IsDie(), !shielded);
    EXPECT_FALSE(PlayerHealth().IsImmortal()) << "a shield is used up by the touch";
}

INSTANTIATE_TEST_SUITE_P(KidAndWalker, WalkingFigureTouchTest,
                         ::testing::Combine(::testing::Values("Kid", "EnemyMoveForward"), ::testing::Bool()));

TEST_F(DeadlyTouchTest, ADeathScareShowsItsEffectTurnsToThePlayerAndKillsAtTheEndOfItsDelay) {
    BuildFigure("DeathScrimer", R"({"_effect": 301})");
    auto* renderer = Find<engine::Renderer>("Figure");
    EXPECT_EQ(renderer->material().GetFloat(engine::Material::kFadeProperty), engine::Material::kFadeVisible);
    EXPECT_FALSE(Object("Effect")->activeSelf());

    // The player stands 0.6 units from the figure's centre. The scare has to start within the
    // single step that follows.
    character->transform().SetPosition({3.4f, 0, 4});  // west of it, within reach
    engine.Step(testing::kFrame);
    EXPECT_TRUE(Object("Effect")->activeSelf());
    // The default delay ends between this check and the one 0.1 s later, so the player must still
    // be alive now and dead then.
    Run(0.25f);
    EXPECT_FALSE(PlayerHealth().IsDie());
    // The figure starts out facing +z and the player is on its -x side, so a negative x shows the
    // turn. The loose limit leaves the turn free to be unfinished.
    engine::Vec3 facing = Object("Figure")->transform().forward();
    EXPECT_LT(facing.x, -0.1f) << "it turns toward the player";
    Run(0.1f);
    EXPECT_TRUE(PlayerHealth().IsDie());
}

TEST_F(DeadlyTouchTest, AShieldedPlayerSurvivesADeathScareThatDoesNotTurn) {
    BuildFigure("DeathScrimer", R"({"_effect": 301, "_dontRotate": true, "_delayDamage": 0.5})");
    PlayerHealth().SetImmortal();
    character->transform().SetPosition({3.4f, 0, 4});
    // The blow lands after the 0.5 s set in _delayDamage and uses up the shield instead of
    // killing.
    Run(0.6f);
    EXPECT_FALSE(PlayerHealth().IsDie());
    EXPECT_FALSE(PlayerHealth().IsImmortal());
    EXPECT_NEAR(Object("Figure")->transform().forward().z, 1.0f, 1e-4f) << "it keeps its heading";
}

}  // namespace
}  // namespace game
