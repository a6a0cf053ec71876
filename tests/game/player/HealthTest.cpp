#include "game/player/Health.h"

#include <string>
#include <vector>

#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Root"},
    {"id": 2, "name": "Body", "parent": 1, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "Health", "fields": {"_regenHealth": 0, "_collider": 2,
            "_deactivateOnDie": [3], "_deactivateOnResurrection": [4],
            "_immortalEffect": 5, "_lossImmortalEffect": 6}}]},
    {"id": 3, "name": "AliveOnly", "parent": 2},
    {"id": 4, "name": "DeadOnly", "parent": 2, "active": false},
    {"id": 5, "name": "Shield", "active": false, "components": [{"type": "ParticleSystem"}]},
    {"id": 6, "name": "ShieldLost", "active": false, "components": [{"type": "ParticleSystem"}]}]})";

class HealthTest : public testing::GameTest {
protected:
    // `fields` overrides the Health fields of the scene above.
    void Build(const std::string& fields = "") {
        std::string text = kScene;
        if (!fields.empty()) text.replace(text.find("\"_regenHealth\": 0"), 17, fields);
        roots = engine::SceneFile::Parse(text, "health")->Instantiate(engine, nullptr);
        health = engine.FindObjectOfType<Health>();
        health->onUpdateHealth.Subscribe([this](float v) { calls.push_back("health " + std::to_string(int(v))); });
        health->onUpdatePercentHealth.Subscribe(
            [this](float p) { calls.push_back("percent " + std::to_string(int(p * 100))); });
        health->onDie.Subscribe([this] {
            calls.push_back(std::string("die") + (Object("AliveOnly")->activeSelf() ? " shown" : " hidden") +
                            (collider()->enabled() ? " collider on" : " collider off"));
        });
        health->onDestroy.Subscribe([this] { calls.push_back("destroy"); });
        health->onResurrection.Subscribe([this] { calls.push_back("resurrection"); });
        health->Init({});
        calls.clear();
    }
    engine::GameObject* Object(const char* name) const { return testing::FindByName(roots, name); }
    engine::Collider* collider() const { return health->GetComponent<engine::Collider>(); }

    std::vector<engine::GameObject*> roots;
    Health* health = nullptr;
    std::vector<std::string> calls;
};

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
    EXPECT_TRUE(health->IsImmortal()) << "a hit that leaves health is no death to prevent";

    health->Damaged(1'000'000);
    EXPECT_EQ(calls, (std::vector<std::string>{"health 70", "percent 70", "health 0", "percent 0"}));
    EXPECT_FALSE(health->IsDie());
    EXPECT_FALSE(health->IsImmortal());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
    EXPECT_FALSE(Object("Shield")->activeSelf());
    EXPECT_TRUE(Object("ShieldLost")->activeSelf());

    health->Damaged(1);
    EXPECT_TRUE(health->IsDie());
}

TEST_F(HealthTest, RegenerationTicksEveryFrameAndLeavesABoughtShieldInPlace) {
    Build(R"("_regenHealth": 6)");
    health->Damaged(50);
    health->SetImmortal();
    calls.clear();
    Run(1.0f);
    EXPECT_NEAR(health->CurrentHealth(), 56, 0.2);
    EXPECT_GE(calls.size(), 2u * 59);
    EXPECT_TRUE(health->IsImmortal());
}

TEST_F(HealthTest, RegenerationOnAFullHealthStaysAtMaxAndStillReportsEachFrame) {
    Build(R"("_regenHealth": 0.01)");
    Run(0.5f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
    EXPECT_GE(calls.size(), 2u * 29);
    EXPECT_EQ(calls.back(), "percent 100");
}

TEST_F(HealthTest, DeathStopsRegenerationAndResurrectionBringsItBack) {
    Build(R"("_regenHealth": 6)");
    health->Damaged(1'000'000);
    Run(0.5f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);

    health->Resurrection();
    EXPECT_FALSE(health->IsDie());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
    EXPECT_EQ(calls.back(), "resurrection");
    EXPECT_FALSE(Object("DeadOnly")->activeSelf());
    health->Damaged(10);
    Run(1.0f);
    EXPECT_NEAR(health->CurrentHealth(), 96, 0.2);
}

TEST_F(HealthTest, ForceDieIsQuietAndDestroysTheParentAtOnce) {
    Build(R"("_destroyOnDie": true, "_regenHealth": 0)");
    engine::Handle<engine::GameObject> root(Object("Root"));
    health->ForceDie();
    EXPECT_EQ(calls, std::vector<std::string>{"destroy"});
    EXPECT_FALSE(collider()->enabled());
    EXPECT_TRUE(Object("AliveOnly")->activeSelf());
    engine.Step(testing::kFrame);
    EXPECT_FALSE(root);
}

TEST_F(HealthTest, DeathDestroysTheParentTwoSecondsLater) {
    Build(R"("_destroyOnDie": true, "_regenHealth": 0)");
    engine::Handle<engine::GameObject> root(Object("Root"));
    health->Damaged(1'000'000);
    Run(1.9f);
    EXPECT_TRUE(root);
    Run(0.2f);
    EXPECT_FALSE(root);
}

TEST_F(HealthTest, AZeroMaximumReadsAsZeroPercent) {
    Build();
    health->SetMaxHealth(0);
    EXPECT_EQ(calls, std::vector<std::string>{"percent 0"});
    EXPECT_FLOAT_EQ(health->Percent(), 0);
}

}  // namespace
}  // namespace game
