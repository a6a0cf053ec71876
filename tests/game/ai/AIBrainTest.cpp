/*
 * Checks how an enemy's brain enters, changes and leaves its states. The tests spawn a small scene
 * from JSON text in which mainly the list of states varies, and start the enemy through Init. They
 * then drive the brain by direct changes, by sightings reported to its finder, or by letting time
 * pass. The recorded `events` show the order of exits and entries, and the log shows refused
 * changes and broken content.
 */
#include "game/ai/AIBrain.h"
#include "game/ai/AttackAIState.h"
#include "game/ai/DeathAIState.h"
#include "game/ai/Enemy.h"
#include "game/ai/FindEnemyAIState.h"
#include "game/ai/IdleAIState.h"
#include "game/ai/PatrolAIState.h"
#include "game/ai/WaitAIState.h"
#include "game/ai/WanderAIState.h"
#include "tests/game/ai/AITestSupport.h"

namespace game::AI {
namespace {

using engine::LogLevel;
using Strings = std::vector<std::string>;

using testing::EnemyScene;

class AIBrainTest : public testing::AITest {
protected:
    // `states` and `brainFields` continue a JSON list and object that EnemyScene has begun, which
    // is why each fragment starts with a comma. Watch has to come before Init, because starting
    // the brain already raises events that the tests compare.
    AIBrain& Start(const std::string& states, const std::string& brainFields = "") {
        Spawn(EnemyScene(states, brainFields));
        Watch(Object("Enemy"));
        EXPECT_TRUE(Get<Enemy>("Enemy").Init());
        return Get<AIBrain>("Enemy");
    }
    // What a sighting of the prey reports to the brain.
    void Sight() { Get<AIBrain>("Enemy").Finder()->TargetFinded(&Get<TagAIHolder>("Prey")); }
};

struct StartCase {
    const char* name;
    const char* states;
    const char* brainFields;
    const char* entered;
};

class AIBrainStartTest : public AIBrainTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AIBrainStartTest, EntersItsStartStateRaisingOnStateBeforeOnStart) {
    const StartCase& c = GetParam();
    Start(c.states, c.brainFields);
    EXPECT_EQ(ActiveState("Enemy"), c.entered);
    // Comparing the whole list also rules out that another state was entered on the way.
    EXPECT_EQ(events, (Strings{std::string(c.entered) + ".onState", std::string(c.entered) + ".onStart"}));
}

// The first case lists IdleAIState second, so the default goes by class and not by position. The
// other two list it first, and the named state still wins.
INSTANTIATE_TEST_SUITE_P(
    StartStates, AIBrainStartTest,
    ::testing::Values(StartCase{"NoneNamedIsIdle", R"(, {"type": "WaitAIState"}, {"type": "IdleAIState"})",
                                "", "IdleAIState"},
                      StartCase{"Wait", R"(, {"type": "IdleAIState"}, {"type": "WaitAIState"})",
                                R"(, "_startState": "WaitAIState")", "WaitAIState"},
                      StartCase{"Death", R"(, {"type": "IdleAIState"}, {"type": "DeathAIState"})",
                                R"(, "_startState": "DeathAIState")", "DeathAIState"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIBrainTest, AChangeExitsTheOldStateBeforeEnteringTheNewOneAndTheSameStateIsEnteredAgain) {
    AIBrain& brain = Start(R"(, {"type": "IdleAIState", "fields": {"_durationIdle": [0.5, 0.5]}},
                               {"type": "WanderAIState"}, {"type": "WaitAIState"})");
    events.clear();
    // Leaves the 0.5 s idle wait after 0.2 s. If the exit did not cancel it, it would run out
    // within the 1.0 s that follows and pull the enemy out of WaitAIState.
    Run(0.2f);
    brain.ChangeState(*brain.GetState<WaitAIState>());
    EXPECT_EQ(events, (Strings{"IdleAIState.onEnd", "WaitAIState.onState", "WaitAIState.onStart"}));
    Run(1.0f);
    EXPECT_EQ(ActiveState("Enemy"), "WaitAIState") << "leaving the idle state stopped its wait";

    events.clear();
    brain.ChangeState<WanderAIState>();
    Run(2.0f);
    brain.ChangeState<WanderAIState>();
    EXPECT_EQ(events, (Strings{"WaitAIState.onEnd", "WanderAIState.onState", "WanderAIState.onStart",
                               "WanderAIState.onEnd", "WanderAIState.onState", "WanderAIState.onStart"}));
    // By now 4.9 s have passed since the first entry but only 2.9 s since the second, so a timer
    // left from the first would already have ended the state. Another 0.2 s makes 3.1 s and ends
    // it.
    Run(2.9f);
    EXPECT_EQ(ActiveState("Enemy"), "WanderAIState") << "entering again starts the three seconds over";
    Run(0.2f);
    EXPECT_EQ(ActiveState("Enemy"), "IdleAIState");
}

TEST_F(AIBrainTest, AChangeToATypeItDoesNotHoldIsLoggedAndTheActiveStateStays) {
    AIBrain& brain = Start(R"(, {"type": "IdleAIState"})");
    events.clear();
    // The brain has to look the state up before it exits the active one; otherwise a failed change
    // would leave the enemy in a state that has already ended.
    brain.ChangeState<PatrolAIState>();
    EXPECT_EQ(ActiveState("Enemy"), "IdleAIState");
    EXPECT_TRUE(brain.GetActiveState()->IsActive());
    EXPECT_TRUE(events.empty()) << "nothing was exited";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no PatrolAIState; it stays in IdleAIState"));
}

TEST_F(AIBrainTest, AStateIsRegisteredUnderItsExactClassOnly) {
    // The start state is named because the default, IdleAIState, is just what this brain does not
    // hold.
    AIBrain& brain = Start(R"(, {"type": "IdlePatrolAIState"}, {"type": "WaitAIState"})",
                           R"(, "_startState": "WaitAIState")");
    EXPECT_FALSE(brain.HasState<IdleAIState>());
    brain.ChangeState<IdleAIState>();
    EXPECT_EQ(ActiveState("Enemy"), "WaitAIState");
}

TEST_F(AIBrainTest, ASightingSwitchesToTheAttackStateEvenFromDeathAndTheFinderIsOffWhileAttacking) {
    AIBrain& brain = Start(R"(, {"type": "IdleAIState"}, {"type": "DeathAIState"},
                               {"type": "AttackAIState", "fields": {"_animationAttack": {"clip": "EnemyAttack"}}})",
                           R"(, "_startState": "DeathAIState")");
    EXPECT_TRUE(brain.Finder()->Activated()) << "a brain with an attack state runs its finder";
    Sight();
    EXPECT_EQ(ActiveState("Enemy"), "AttackAIState");
    // The attack state keeps the prey although the finder has forgotten it, so the target must be
    // handed over before the finder is switched off.
    EXPECT_EQ(brain.GetState<AttackAIState>()->Target(), &Object("Prey"));
    EXPECT_FALSE(brain.Finder()->Activated());
    EXPECT_EQ(brain.Finder()->Target(), nullptr) << "deactivating forgets the target";
}

TEST_F(AIBrainTest, WithoutAnAttackStateTheFinderStaysOffAndSightingsChangeNothing) {
    AIBrain& brain = Start(R"(, {"type": "IdleAIState"})");
    EXPECT_FALSE(brain.Finder()->Activated());
    // The report reaches a finder that is off, which must neither change the state nor remember
    // the prey.
    Sight();
    EXPECT_EQ(ActiveState("Enemy"), "IdleAIState");
    EXPECT_EQ(brain.Finder()->Target(), nullptr);
}

// The scene is a std::string because EnemyScene builds it at run time; the other two are literals.
struct BadEnemyCase {
    const char* name;
    std::string scene;
    const char* error;
};

class BadEnemyTest : public AIBrainTest, public ::testing::WithParamInterface<BadEnemyCase> {};

TEST_P(BadEnemyTest, IsLoggedAndLeftOutWithoutAnyState) {
    Spawn(GetParam().scene);
    EXPECT_FALSE(Get<Enemy>("Enemy").Init());
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().error)) << ::testing::PrintToString(log.Errors());
    // The NoBrain case has no brain to look at, and a brain whose setup failed may have no finder,
    // so both are tested before use.
    if (auto* brain = Object("Enemy").GetComponent<AIBrain>()) {
        EXPECT_EQ(brain->GetActiveState(), nullptr);
        EXPECT_FALSE(brain->Finder() && brain->Finder()->Activated());
    }
}

// An attack state complete with its clip, so that a scene using it does not fail for the reason
// AttackWithoutClip checks.
const std::string kAttack =
    R"(, {"type": "AttackAIState", "fields": {"_animationAttack": {"clip": "EnemyAttack"}}})";

// The error text tells the cases apart, so an enemy refused for another reason than the intended
// one fails its test. DistanceFinder needs the attack state: without one the finder is never
// switched on, and its failure would not show.
INSTANTIATE_TEST_SUITE_P(
    Content, BadEnemyTest,
    ::testing::Values(
        BadEnemyCase{"TwoStatesOfOneClass",
                     EnemyScene(R"(, {"type": "IdleAIState"}, {"type": "IdleAIState"})"),
                     "a second IdleAIState"},
        BadEnemyCase{"NoBrain", R"({"id": 1, "name": "Enemy", "components": [{"type": "Enemy"}]})",
                     "has no AIBrain"},
        BadEnemyCase{"NoMover", EnemyScene(R"(, {"type": "IdleAIState"})", R"(, "_moverAI": null)"),
                     "no mover"},
        BadEnemyCase{"AttackWithoutClip",
                     EnemyScene(R"(, {"type": "IdleAIState"}, {"type": "AttackAIState"})"),
                     "AttackAIState has no attack clip"},
        BadEnemyCase{"StartStateNotHeld",
                     EnemyScene(R"(, {"type": "IdleAIState"})", R"(, "_startState": "WaitAIState")"),
                     "_startState names 'WaitAIState'"},
        BadEnemyCase{
            "DistanceFinder",
            EnemyScene(R"(, {"type": "IdleAIState"})" + kAttack) +
                R"(, {"id": 4, "name": "Sense", "parent": 1, "components": [{"type": "DistanceTriggerBase"}]})",
            "its enemy finder cannot start"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIBrainTest, AnEnemyHitByDamageIsMarkedDeadAndGoesOnThinking) {
    Start(R"(, {"type": "IdleAIState"})");
    Enemy& enemy = Get<Enemy>("Enemy");
    // The brain holds no DeathAIState here. The hit sets the mark on the enemy and leaves the
    // active state alone.
    enemy.Damage(50);
    EXPECT_TRUE(enemy.isDeath);
    EXPECT_EQ(ActiveState("Enemy"), "IdleAIState");
}

}  // namespace
}  // namespace game::AI
