/*
 * Plays the hunter of the Chase scene against its prey, from spotting it through chase and swing
 * to the return to idle. SetUp prepares the prey's health and notes the time of its death;
 * StartHunter then starts the enemy and notes when its first move finishes. The tests compare
 * these two times with the one-second attack clip, whose hit lands halfway.
 */
#include "game/ai/AttackAIState.h"
#include "game/ai/Enemy.h"
#include "game/ai/FindEnemyAIState.h"
#include "game/ai/IdleAIState.h"
#include "game/ai/NavmeshMoverAI.h"
#include "game/player/Health.h"
#include "platform/engine/Time.h"
#include "tests/game/ai/AITestSupport.h"

namespace game::AI {
namespace {

using engine::Vec3;

class AttackTest : public testing::AITest {
protected:
    void SetUp() override {
        Load("Chase");
        health().Init({});
        health().onDie.Subscribe([this] { diedAt = engine::Time::time(); });
    }
    void StartHunter() {
        ASSERT_TRUE(Get<Enemy>("Hunter").Init());
        mover().onFinishMove.Subscribe([this] {
            // The end of the walk marks the start of the swing. Only the first is kept, so later
            // chases don't shift the reference time; -1 means that none has come yet.
            if (swingAt < 0) swingAt = engine::Time::time();
        });
    }
    Health& health() { return Get<Health>("Prey"); }
    NavmeshMoverAI& mover() { return Get<NavmeshMoverAI>("Hunter"); }
    AttackAIState& attack() { return *Get<AIBrain>("Hunter").GetState<AttackAIState>(); }
    float DistanceToPrey() {
        return Vec3::Distance(Object("Hunter").transform().position(), Object("Prey").transform().position());
    }

    float swingAt = -1;
    float diedAt = -1;
};

TEST_F(AttackTest, SpotsThePreyChasesItAroundTheWallAndKillsItHalfwayThroughTheSwing) {
    StartHunter();
    EXPECT_EQ(ActiveState("Hunter"), "IdleAIState");
    engine.Step(testing::kFrame);
    EXPECT_EQ(ActiveState("Hunter"), "AttackAIState") << "the prey behind the wall is in the view cone";
    EXPECT_EQ(attack().Target(), &Object("Prey"));
    ASSERT_TRUE(RunUntil([&] { return diedAt >= 0; }, 15.0f));
    ASSERT_GE(swingAt, 0.0f);
    EXPECT_LE(DistanceToPrey(), 1.0f);
    EXPECT_NEAR(diedAt - swingAt, 0.5f, 2.5f * testing::kFrame) << "the hit lands at half the attack clip";
    EXPECT_TRUE(health().IsDie());
    EXPECT_EQ(ActiveState("Hunter"), "IdleAIState");
    EXPECT_FALSE(mover().IsMove());
    EXPECT_TRUE(Get<AIBrain>("Hunter").Finder()->Activated())
        << "leaving the attack switches the finder back on";
}

TEST_F(AttackTest, AShieldedPreyStandingInReachSurvivesTheFirstSwingAndDiesAtTheNext) {
    health().SetImmortal();
    // This puts the prey on the hunter's side of the wall, 2 m ahead, so a walk of about one metre
    // precedes the swing.
    Object("Prey").transform().SetPosition({-6, 0, -2});
    StartHunter();
    ASSERT_TRUE(RunUntil([&] { return swingAt >= 0; }, 5.0f));
    // 0.6 s falls after the hit at 0.5 s and before the clip ends at 1 s, so exactly one hit has
    // landed.
    Run(0.6f);
    EXPECT_FALSE(health().IsDie());
    EXPECT_FALSE(health().IsImmortal()) << "the first hit used the shield up";
    EXPECT_EQ(health().CurrentHealth(), 0.0f);
    EXPECT_EQ(ActiveState("Hunter"), "AttackAIState") << "the enemy stays while the prey is within 1.3 m";
    ASSERT_TRUE(RunUntil([&] { return diedAt >= 0; }, 1.5f));
    // The second swing starts when the first clip ends, so its hit comes at 1 + 0.5 = 1.5 s.
    EXPECT_NEAR(diedAt - swingAt, 1.5f, 2.5f * testing::kFrame);
}

TEST_F(AttackTest, APreyThatStepsOutOfReachDuringTheSwingIsChasedAgainAtItsEnd) {
    Object("Prey").transform().SetPosition({-6, 0, -2});
    StartHunter();
    // The shield keeps the prey alive should the halfway hit land; a death would send the hunter
    // back to idle and hide the new chase.
    health().SetImmortal();
    ASSERT_TRUE(RunUntil([&] { return swingAt >= 0; }, 5.0f));
    // The hunter stands near z = -3 by now, so the prey is about 2.5 m away, beyond the 1.3 m at
    // which the enemy stays.
    Object("Prey").transform().SetPosition({-6, 0, -0.5f});
    ASSERT_TRUE(RunUntil([&] { return mover().IsMove(); }, 1.2f))
        << "the end of the swing starts a new chase";
    EXPECT_GT(engine::Time::time() - swingAt, 0.95f);
    EXPECT_EQ(ActiveState("Hunter"), "AttackAIState");
}

TEST_F(AttackTest, APreyThatDiesDuringTheChaseStopsTheEnemyAtOnceWithoutASwing) {
    StartHunter();
    Run(1.0f);
    ASSERT_TRUE(mover().IsMove());
    // No frame is stepped between this and the checks, so the hunter has to react inside the death
    // event itself.
    health().Damaged(1000);
    EXPECT_EQ(ActiveState("Hunter"), "IdleAIState");
    EXPECT_FALSE(mover().IsMove());
    EXPECT_FALSE(Get<engine::NavMeshAgent>("Hunter").enabled());
    EXPECT_NE(Get<engine::ClipPlayer>("Body").currentClip()->name(), "EnemyAttack");
}

TEST_F(AttackTest, TheClipEventsOfASwingDoNothingOnceTheStateIsLeft) {
    Object("Prey").transform().SetPosition({-6, 0, -2});
    StartHunter();
    health().SetImmortal();
    ASSERT_TRUE(RunUntil([&] { return swingAt >= 0; }, 5.0f));
    Get<AIBrain>("Hunter").Finder()->Deactivate();
    Get<AIBrain>("Hunter").ChangeState<IdleAIState>();
    // Both clip events are called by hand after the state change. The unused shield serves as the
    // hit detector, because a single hit would take it away.
    attack().Attack();
    attack().EndAttack();
    EXPECT_TRUE(health().IsImmortal()) << "no hit";
    EXPECT_EQ(ActiveState("Hunter"), "IdleAIState");
}

TEST_F(AttackTest, AnEnemyThatGoesLetsGoOfItsPreysDeath) {
    StartHunter();
    engine.Step(testing::kFrame);
    ASSERT_EQ(ActiveState("Hunter"), "AttackAIState");
    // One subscriber is the fixture's own from SetUp, the other came with the hunter's attack.
    EXPECT_EQ(health().onDie.SubscriberCount(), 2u);
    engine.Destroy(Object("Hunter"));
    engine.Step(testing::kFrame);
    EXPECT_EQ(health().onDie.SubscriberCount(), 1u);
    // Raises the death event once more with the hunter gone; a subscription left behind would call
    // into a destroyed object.
    health().Damaged(1000);
    EXPECT_TRUE(health().IsDie());
}

}  // namespace
}  // namespace game::AI
