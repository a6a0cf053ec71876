/*
 * Tests the health of a character: its range, its events, the shield, regeneration, death and
 * resurrection. Build makes a small scene around one Health component and logs each event as text
 * in one shared list, so a case can compare both which events came and in what order. Cases change
 * the health, run frames where time matters, then read the list and the objects that death or
 * resurrection switches. Build must come first in each case, as it sets the pointers the rest use.
 */
#include "game/player/Health.h"

#include <string>
#include <vector>

#include "tests/game/GameTestSupport.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace game {
namespace {

class HealthTest : public testing::GameTest {
protected:
    // `overrides` are the case's Health fields; they win over the ones set here.
    void Build(engine::Json overrides = engine::Json::object()) {
        // The numbers refer to the object ids of the scene below. Regeneration is 0 by default, so
        // health changes only by what a case does.
        engine::Json fields = {{"_regenHealth", 0},
                               {"_collider", 2},
                               {"_deactivateOnDie", engine::Json::array({3})},
                               {"_deactivateOnResurrection", engine::Json::array({4})},
                               {"_immortalEffect", 5},
                               {"_lossImmortalEffect", 6}};
        // Overwrites the fields of the same name and keeps the others, so a case names just what
        // it needs changed.
        fields.update(overrides);
        roots = engine::testing::SceneBuilder()
                    .Object(1, "Root")
                    .Object(2, "Body", {{"parent", 1}})
                    .With("BoxCollider", {{"isTrigger", true}})
                    .With("Health", fields)
                    .Object(3, "AliveOnly", {{"parent", 2}})
                    .Object(4, "DeadOnly", {{"parent", 2}, {"active", false}})
                    .Object(5, "Shield", {{"active", false}})
                    .With("ParticleSystem")
                    .Object(6, "ShieldLost", {{"active", false}})
                    .With("ParticleSystem")
                    .Instantiate(engine, "health");
        health = engine.FindObjectOfType<Health>();
        // Values are cut to whole numbers, and percent runs from 0 to 100 here: a fraction of 0.7
        // should read as "percent 70".
        health->onUpdateHealth.Subscribe([this](float v) { calls.push_back("health " + std::to_string(int(v))); });
        health->onUpdatePercentHealth.Subscribe(
            [this](float p) { calls.push_back("percent " + std::to_string(int(p * 100))); });
        // Notes the state of the scene while onDie is being raised, which shows that objects were
        // hidden and the collider switched off before subscribers heard of the death.
        health->onDie.Subscribe([this] {
            calls.push_back(std::string("die") + (Object("AliveOnly")->activeSelf() ? " shown" : " hidden") +
                            (collider()->enabled() ? " collider on" : " collider off"));
        });
        health->onDestroy.Subscribe([this] { calls.push_back("destroy"); });
        health->onResurrection.Subscribe([this] { calls.push_back("resurrection"); });
        health->Init({});
        // Drops the events raised by Init, so the list holds nothing but what the case itself
        // causes.
        calls.clear();
    }
    engine::GameObject* Object(const char* name) const { return testing::FindByName(roots, name); }
    engine::Collider* collider() const { return health->GetComponent<engine::Collider>(); }

    std::vector<engine::GameObject*> roots;
    Health* health = nullptr;
    std::vector<std::string> calls;
};

// One row of the table: a change made to a full health of 100, and what must be left of it. The
// change is a plain function pointer, so its lambda cannot capture anything.
struct ChangeCase {
    const char* name;
    void (*change)(Health&);
    float current;
    bool dies;
};

class HealthChangeTest : public HealthTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(HealthChangeTest, ClampsToItsRangeAndDiesOnlyAtZero) {
    Build();
    GetParam().change(*health);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), GetParam().current);
    EXPECT_EQ(health->IsDie(), GetParam().dies);
    // The first event must carry the clamped value: damage of 1'000'000 reports "health 0", not a
    // negative number.
    EXPECT_EQ(calls.front(), "health " + std::to_string(int(GetParam().current)));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HealthChangeTest,
    ::testing::Values(ChangeCase{"Damage", [](Health& h) { h.Damaged(30); }, 70, false},
                      ChangeCase{"LethalDamage", [](Health& h) { h.Damaged(1'000'000); }, 0, true},
                      ChangeCase{"HealAboveMax", [](Health& h) { h.UpdateHealth(50); }, 100, false},
                      ChangeCase{"SetBelowZero", [](Health& h) { h.SetHealth(-5); }, 0, true},
                      ChangeCase{"SetAboveMax", [](Health& h) { h.SetHealth(150); }, 100, false},
                      ChangeCase{"Percent", [](Health& h) { h.SetPercentHealth(0.5f); }, 50, false},
                      ChangeCase{"DebugDamage", [](Health& h) { h.DebugTakeDamage(); }, 90, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares the whole list, so an extra event or a changed order fails the case. Death comes last,
// when subscribers to the health value have already seen 0.
TEST_F(HealthTest, LethalDamageRaisesBothEventsThenDiesWithObjectsHiddenAndColliderOff) {
    Build();
    health->Damaged(1'000'000);
    EXPECT_EQ(calls, (std::vector<std::string>{"health 0", "percent 0", "die hidden collider off"}));
    // a dead health ignores every change, without events
    calls.clear();
    health->UpdateHealth(40);
    health->SetPercentHealth(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
}

TEST_F(HealthTest, TheShieldSavesFromTheHitThatWouldKillAndTheNextOneKills) {
    Build();
    health->SetImmortal();
    EXPECT_TRUE(Object("Shield")->activeSelf());
    health->Damaged(30);
    // Damage of 30 leaves 70, so the shield is not used up.
    EXPECT_TRUE(health->IsImmortal()) << "a hit that leaves health is no death to prevent";

    health->Damaged(1'000'000);
    // The saved hit still reports 0 through both events, but no "die" follows. Health stays at 0,
    // so the character is alive with nothing left.
    EXPECT_EQ(calls, (std::vector<std::string>{"health 70", "percent 70", "health 0", "percent 0"}));
    EXPECT_FALSE(health->IsDie());
    EXPECT_FALSE(health->IsImmortal());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
    EXPECT_FALSE(Object("Shield")->activeSelf());
    EXPECT_TRUE(Object("ShieldLost")->activeSelf());

    // With the shield gone and health at 0, even a hit of 1 kills.
    health->Damaged(1);
    EXPECT_TRUE(health->IsDie());
}

TEST_F(HealthTest, RegenerationTicksEveryFrameAndLeavesABoughtShieldInPlace) {
    Build({{"_regenHealth", 6}});
    health->Damaged(50);
    health->SetImmortal();
    calls.clear();
    Run(1.0f);
    // 50 + 6 a second for one second = 56. The tolerance covers a frame more or less.
    EXPECT_NEAR(health->CurrentHealth(), 56, 0.2);
    // Two events a frame, health and percent, over at least 59 frames.
    EXPECT_GE(calls.size(), 2u * 59);
    // Each regeneration tick changes the health too, and none of them may use up the shield.
    EXPECT_TRUE(health->IsImmortal());
}

TEST_F(HealthTest, RegenerationOnAFullHealthStaysAtMaxAndStillReportsEachFrame) {
    // The rate is tiny, yet each frame's sum would pass 100 without the clamp.
    Build({{"_regenHealth", 0.01}});
    Run(0.5f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
    EXPECT_GE(calls.size(), 2u * 29);
    EXPECT_EQ(calls.back(), "percent 100");
}

TEST_F(HealthTest, DeathStopsRegenerationAndResurrectionBringsItBack) {
    Build({{"_regenHealth", 6}});
    health->Damaged(1'000'000);
    // At 6 a second, a dead health that still regenerated would have reached 3 by now.
    Run(0.5f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);

    health->Resurrection();
    EXPECT_FALSE(health->IsDie());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
    EXPECT_EQ(calls.back(), "resurrection");
    EXPECT_FALSE(Object("DeadOnly")->activeSelf());
    health->Damaged(10);
    Run(1.0f);
    // Resurrection fills it to 100, the hit leaves 90, and one second of regeneration adds 6.
    EXPECT_NEAR(health->CurrentHealth(), 96, 0.2);
}

// Unlike lethal damage, ForceDie raises neither the health events nor onDie, and leaves the
// objects of _deactivateOnDie shown. Only onDestroy is heard.
TEST_F(HealthTest, ForceDieIsQuietAndDestroysTheParentAtOnce) {
    Build({{"_destroyOnDie", true}});
    // A handle turns false once its object is destroyed, so it can be tested afterwards where a
    // raw pointer would dangle.
    engine::Handle<engine::GameObject> root(Object("Root"));
    health->ForceDie();
    EXPECT_EQ(calls, std::vector<std::string>{"destroy"});
    EXPECT_FALSE(collider()->enabled());
    EXPECT_TRUE(Object("AliveOnly")->activeSelf());
    engine.Step(testing::kFrame);
    EXPECT_FALSE(root);
}

// Checks at 1.9 s and 2.1 s bracket the delay. Health sits on the child of Root and goes with it,
// so the fixture's pointer must not be used after this.
TEST_F(HealthTest, DeathDestroysTheParentTwoSecondsLater) {
    Build({{"_destroyOnDie", true}});
    engine::Handle<engine::GameObject> root(Object("Root"));
    health->Damaged(1'000'000);
    Run(1.9f);
    EXPECT_TRUE(root);
    Run(0.2f);
    EXPECT_FALSE(root);
}

TEST_F(HealthTest, AZeroMaximumReadsAsZeroPercent) {
    Build();
    // Dividing by a maximum of 0 would give no usable number, so the percentage must be a plain 0.
    // The change of maximum raises the percent event alone.
    health->SetMaxHealth(0);
    EXPECT_EQ(calls, std::vector<std::string>{"percent 0"});
    EXPECT_FLOAT_EQ(health->Percent(), 0);
}

}  // namespace
}  // namespace game
