/*
 * Drives a trigger sphere that tracks nearby enemies and reports two events: one when the first
 * enemy comes in, one when five seconds have passed with none left. The cases teleport enemies
 * across its edge, step the engine so that contacts are noticed, and count the events. They cover
 * several enemies at once, an enemy with more than one collider, and enemies that vanish without
 * ever leaving. The last case uses a second check that ignores contacts altogether.
 */
#include <gtest/gtest.h>

#include "game/ai/Enemy.h"
#include "game/player/CheckEnemy.h"
#include "tests/game/GameTestSupport.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace game::testing {
namespace {

// The enemy check of the player (a trigger sphere of radius 3 at the origin) and
// enemies far outside it, moved in and out by the cases.
class CheckEnemyTest : public GameTest {
protected:
    void SetUp() override {
        engine::testing::SceneBuilder scene;
        scene.Object(1, "Player")
            .With("Rigidbody", {{"isKinematic", true}})
            .Object(2, "EnemyCheck", {{"parent", 1}})
            .With("SphereCollider", {{"isTrigger", true}, {"radius", 3}})
            .With("CheckEnemy");
        Enemy(scene, 10, "Stalker");
        // Butcher carries two colliders, the second shifted by 1 along x, so one can be outside
        // the check while the other is still inside.
        Enemy(scene, 20, "Butcher")
            .With("SphereCollider", {{"isTrigger", true}, {"radius", 0.5}, {"center", {1.0, 0.0, 0.0}}});
        scene.Object(30, "Crate", {{"position", {50.0, 0.0, 0.0}}})
            .With("BoxCollider", {{"isTrigger", true}});
        scene.Instantiate(engine);
        check = engine.FindObject("EnemyCheck")->GetComponent<CheckEnemy>();
        // Subscribed before the first step, so events from the very first frame would be counted
        // too.
        check->onFinded.Subscribe([this] { ++finded; });
        check->onForget.Subscribe([this] { ++forgotten; });
        engine.Step(kFrame);
    }
    // Returns the builder with the new enemy as its current object, so a caller can chain further
    // components onto it.
    static engine::testing::SceneBuilder& Enemy(engine::testing::SceneBuilder& scene, long long id,
                                                const char* name) {
        return scene.Object(id, name, {{"position", {50.0, 0.0, 0.0}}})
            .With("BoxCollider", {{"isTrigger", true}})
            .With("Enemy");
    }
    // The step after the move is needed: contacts are worked out as the engine steps, so without
    // it the check would not yet know of the new position.
    void Place(const char* name, float x) {
        engine.FindObject(name)->transform().SetPosition({x, 0.0f, 0.0f});
        engine.Step(kFrame);
    }

    CheckEnemy* check = nullptr;
    int finded = 0;
    int forgotten = 0;
};

TEST_F(CheckEnemyTest, TheFirstEnemyInIsFoundAndTheLastOneOutForgottenFiveSecondsLater) {
    Place("Crate", 0.0f);
    EXPECT_EQ(finded, 0) << "only enemies count";
    Place("Stalker", 1.0f);
    Place("Butcher", -1.5f);
    EXPECT_EQ(finded, 1);
    EXPECT_EQ(check->EnemyCount(), 2u);

    Place("Stalker", 50.0f);
    Run(6.0f);
    EXPECT_EQ(forgotten, 0) << "one enemy is still near";
    EXPECT_EQ(check->EnemyCount(), 1u);
    Place("Butcher", 50.0f);
    // 4.9 s and then 5.1 s after the last enemy left bracket the five-second wait. It counts from
    // Butcher's exit, not from Stalker's earlier one.
    Run(4.9f);
    EXPECT_EQ(forgotten, 0);
    Run(0.2f);
    EXPECT_EQ(forgotten, 1);
}

TEST_F(CheckEnemyTest, AnEnemyBackWithinTheWaitIsFoundAgainAndNotForgotten) {
    Place("Stalker", 0.0f);
    Place("Stalker", 50.0f);
    Run(3.0f);
    Place("Stalker", 0.0f);
    // The number of enemies went 1, 0, 1, and each rise from zero is reported, even while the wait
    // to forget is still running. That return also cancels the wait.
    EXPECT_EQ(finded, 2);
    Run(6.0f);
    EXPECT_EQ(forgotten, 0);
}

TEST_F(CheckEnemyTest, AnEnemyStaysNearUntilItsLastColliderHasLeft) {
    Place("Butcher", 0.0f);  // both its colliders are inside
    EXPECT_EQ(finded, 1);
    // The check reaches to x = -3, between the near edges of the two colliders. Counting an enemy
    // as gone at its first exit would start the wait here.
    Place("Butcher", -4.0f);  // the box (to -3.5) is out, the sphere (to -2.5) still in
    Run(6.0f);
    EXPECT_EQ(forgotten, 0);
    EXPECT_EQ(check->EnemyCount(), 1u);
    Place("Butcher", 50.0f);
    Run(5.1f);
    EXPECT_EQ(forgotten, 1);
}

TEST_F(CheckEnemyTest, AnEnemyDestroyedInsideIsDroppedAndForgotten) {
    Place("Stalker", 0.0f);
    Place("Butcher", 1.0f);
    engine.Destroy(*engine.FindObject("Stalker"));
    engine.Destroy(*engine.FindObject("Butcher"));
    // Carries out the destruction. No enemy moved out of the sphere, yet both must leave the
    // count, or the player would stay in an alert that nothing could end.
    engine.Step(kFrame);
    EXPECT_EQ(check->EnemyCount(), 0u);
    Run(5.1f);
    EXPECT_EQ(forgotten, 1);
    EXPECT_EQ(finded, 1);
}

TEST_F(CheckEnemyTest, AnEnemyWhoseMarkIsRemovedInsideIsDroppedToo) {
    Place("Stalker", 0.0f);
    // Removes just the Enemy component: the object and its collider stay inside the sphere, so no
    // exit can be expected from the physics.
    engine.Destroy(*engine.FindObject("Stalker")->GetComponent<AI::Enemy>());
    engine.Step(kFrame);
    Run(5.1f);
    EXPECT_EQ(forgotten, 1);
}

TEST_F(CheckEnemyTest, AlwaysEnabledReportsNearAtTheFirstFrameAndIgnoresContacts) {
    engine::testing::SceneBuilder()
        .Object(1, "AlwaysCheck")
        .With("SphereCollider", {{"isTrigger", true}, {"radius", 3}})
        .With("CheckEnemy", {{"_alwaysEnabled", true}})
        .Instantiate(engine, "always");
    auto* always = engine.FindObject("AlwaysCheck")->GetComponent<CheckEnemy>();
    int alwaysFinded = 0;
    int alwaysForgotten = 0;
    always->onFinded.Subscribe([&] { ++alwaysFinded; });
    always->onForget.Subscribe([&] { ++alwaysForgotten; });
    // The step inside Place is this check's first frame, which is why subscribing after
    // Instantiate is early enough to hear its one report. Stalker's visit adds nothing to it.
    Place("Stalker", 0.0f);
    Place("Stalker", 50.0f);
    Run(6.0f);
    EXPECT_EQ(alwaysFinded, 1);
    EXPECT_EQ(alwaysForgotten, 0);
    EXPECT_EQ(always->EnemyCount(), 0u);
}

}  // namespace
}  // namespace game::testing
