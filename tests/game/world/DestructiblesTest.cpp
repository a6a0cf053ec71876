// Breakables on the fixed clock: a vase armed by its interactable and broken
// by an axe standing in its trigger, and a crate broken by a thrown body.
#include "game/world/BrokenPieces.h"
#include "game/world/DestructibleBox.h"
#include "game/world/DestructibleInteractItem.h"
#include "game/world/DestructibleObject.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/Time.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/pipeline/FakeReceiver.h"

namespace game {
namespace {

using engine::Vec3;

// A kinematic piece without gravity, so only the push moves it.
std::string Piece(int id, const char* name, int parent, const char* position) {
    // The position is relative to the parent. Being kinematic keeps the piece in place until a
    // break releases it.
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "parent": )" +
           std::to_string(parent) + R"(, "position": )" + position + R"(, "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
        {"type": "BoxCollider", "fields": {"size": [0.2, 0.2, 0.2]}}]})";
}

class DestructiblesTest : public testing::GameTest {
protected:
    void Spawn(const std::string& objects) {
        for (auto* root : engine::SceneFile::Parse(R"({"objects": [)" + objects + "]}", "breakables")
                              ->Instantiate(engine, nullptr))
            roots.emplace_back(root);
    }
    // Inactive objects included, and pieces that have left for the scene's root.
    engine::GameObject* Object(const char* name) const {
        auto* found = testing::FindByName(testing::Live(roots), name);
        return found ? found : engine.FindObject(name);
    }
    // A vase under its interactable, and an axe whose blow comes from `blow` (world).
    void BuildVase(const char* blow) {
        // The axe at z = 0.5 stands inside the vase's 2-unit trigger from the first frame. The
        // interactable's own trigger reaches only to z = -2.5, so the axe never touches it. Object
        // 8 is the point the axe names as the source of its blow.
        Spawn(R"({"id": 1, "name": "VaseSpot", "components": [
                {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.5, "center": [0, 0, -3]}},
                {"type": "PipelineTask", "fields": {"_tasks": [{"taskType": "ActionAnimation", "task": {"actionType": "attack"}}]}},
                {"type": "DestructibleInteractItem"}]},
            {"id": 2, "name": "Vase", "parent": 1, "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
                {"type": "DestructibleObject", "fields": {"_rigidbodies": [5, 6], "_trigger": 2,
                    "_simpleModelHolder": 3, "_destructibleModelHolder": 4}}]},
            {"id": 3, "name": "Whole", "parent": 2},
            {"id": 4, "name": "Broken", "parent": 2, "active": false},)" +
              Piece(5, "PieceA", 4, "[0.3, 0, 0]") + "," + Piece(6, "PieceB", 4, "[-0.3, 0, 0]") + R"(,
            {"id": 7, "name": "Axe", "position": [0, 0, 0.5], "components": [
                {"type": "Rigidbody", "fields": {"isKinematic": true}},
                {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.2}},
                {"type": "Destructor", "fields": {"_pointDamage": 8}}]},
            {"id": 8, "name": "Blow", "position": )" +
              std::string(blow) + "}");
        item = engine.FindObjectOfType<DestructibleInteractItem>();
        vase = engine.FindObjectOfType<DestructibleObject>();
        item->Init();
    }
    engine::Rigidbody& Body(const char* name) { return *Object(name)->GetComponent<engine::Rigidbody>(); }
    // The speed one push of `force` gives a body of mass 1 over a physics step.
    static float OnePush(float force) { return force * engine::Time::fixedDeltaTime(); }

    std::vector<engine::Handle<engine::GameObject>> roots;
    DestructibleInteractItem* item = nullptr;
    DestructibleObject* vase = nullptr;
};

TEST_F(DestructiblesTest, AnUnarmedVaseIgnoresTheAxeAndOnceArmedBreaksWithItsPiecesPushedTowardTheBlow) {
    BuildVase("[5, 0, 0]");
    Run(0.5f);
    EXPECT_FALSE(vase->IsBroken()) << "the axe has stood in the trigger, but nothing armed the vase";
    EXPECT_TRUE(Body("PieceA").isKinematic());

    // The fake receiver keeps the action's callback in `held` instead of playing an animation, so
    // the case decides when the swing lands.
    auto& player = engine.CreateObject("Player").AddComponent<testing::FakeReceiver>();
    item->StartInteract(player);
    player.held[0]();  // the swing: the action moment arms what lies below
    EXPECT_TRUE(vase->IsArmed());
    // The axe was inside the trigger long before the arming, so the break must come from a contact
    // that continues and not only from one that begins.
    Run(0.1f);
    ASSERT_TRUE(vase->IsBroken());
    EXPECT_FALSE(Object("Whole")->activeSelf());
    EXPECT_TRUE(Object("Broken")->activeSelf());
    EXPECT_FALSE(engine.FindObject("Vase")->GetComponent<engine::Collider>()->enabled());
    for (const char* name : {"PieceA", "PieceB"}) {
        engine::Rigidbody& piece = Body(name);
        SCOPED_TRACE(name);
        EXPECT_FALSE(piece.isKinematic());
        EXPECT_EQ(piece.gameObject().layer(), kBrokenPieceLayer);
        EXPECT_EQ(piece.transform().parent(), nullptr) << "a broken piece is a root object";
        // The blow lies 5 units away, yet the push is exactly 10: only the direction counts, not
        // the distance. Both pieces move along +x although they sit on opposite sides of the vase.
        EXPECT_NEAR(piece.velocity().x, OnePush(10.0f), 0.02f) << "power 10 along the way to the blow";
        EXPECT_NEAR(piece.velocity().z, 0.0f, 0.02f);
    }
    Run(0.5f);
    EXPECT_NEAR(Body("PieceA").velocity().x, OnePush(10.0f), 0.02f) << "pushed once: the trigger is off";
}

TEST_F(DestructiblesTest, ABlowFromTheVasesOwnPositionGivesNoPushAndThePiecesOnlyFall) {
    // The blow coincides with the vase's centre, so there is no direction to push in, and the zero
    // length must not spoil the velocities. The pieces lie 0.3 to either side, so a direction
    // taken from each piece would still push it.
    BuildVase("[0, 0, 0]");
    // Gravity on one piece shows that it really was released; the other has none and must stay at
    // rest.
    Body("PieceA").SetUseGravity(true);
    // Arms the vase directly, without going through the interactable.
    vase->Activate();
    Run(0.3f);
    ASSERT_TRUE(vase->IsBroken());
    EXPECT_NEAR(Body("PieceA").velocity().x, 0.0f, 1e-3f);
    EXPECT_LT(Body("PieceA").velocity().y, -1.0f);
    EXPECT_NEAR(Body("PieceB").velocity().Magnitude(), 0.0f, 1e-3f) << "no gravity, no push";
}

TEST_F(DestructiblesTest, AVaseSetToArmOnEnableBreaksAsSoonAsItIsShown) {
    BuildVase("[5, 0, 0]");
    // The vase is only here because BuildVase also supplies the axe. Hiding it leaves the jar as
    // the object the axe can break.
    engine.FindObject("Vase")->SetActive(false);
    Run(0.1f);
    ASSERT_FALSE(vase->IsArmed());
    // Ids count within one parsed scene, so 1 can be used again, and _trigger here means the jar's
    // own collider. The jar names no pieces and no models, so its break has to manage without
    // them.
    Spawn(R"({"id": 1, "name": "Jar", "active": false, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
        {"type": "DestructibleObject", "fields": {"_trigger": 1, "_activateOnenable": true}}]})");
    auto* jar = Object("Jar");
    EXPECT_FALSE(jar->GetComponent<DestructibleObject>()->IsArmed());
    jar->SetActive(true);
    // Arming happens inside SetActive itself, before any frame runs.
    EXPECT_TRUE(jar->GetComponent<DestructibleObject>()->IsArmed());
    Run(0.1f);
    EXPECT_TRUE(jar->GetComponent<DestructibleObject>()->IsBroken()) << "the axe stands in its trigger";
}

class DestructibleBoxTest : public DestructiblesTest {
protected:
    // A crate at the origin and a ball three units before it with the given velocity.
    void BuildCrate(Vec3 ballVelocity) {
        Spawn(R"({"id": 1, "name": "Crate", "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 1, 1]}},
                {"type": "DestructibleBox", "fields": {"_rigidbodies": [2, 3], "_trigger": 1, "_power": 2}}]},)" +
              Piece(2, "LidA", 1, "[0, 0.3, 0]") + "," + Piece(3, "LidB", 1, "[0, -0.3, 0]") + R"(,
            {"id": 4, "name": "Ball", "position": [0, 0, -1.2], "components": [
                {"type": "Rigidbody", "fields": {"useGravity": false}},
                {"type": "SphereCollider", "fields": {"radius": 0.2}},
                {"type": "Destructor"}]})");
        crate = engine.FindObjectOfType<DestructibleBox>();
        // Counting the calls, instead of setting a flag, lets the cases check that the crate
        // breaks only once.
        crate->onActivate.Subscribe([this] { ++activations; });
        Body("Ball").SetVelocity(ballVelocity);
    }
    DestructibleBox* crate = nullptr;
    int activations = 0;
};

TEST_F(DestructibleBoxTest, ABallFlyingIntoTheCrateBreaksItOnceAndThePiecesFlyOnAlongItsPath) {
    BuildCrate({0, 0, 4});
    // Stops at the frame in which the crate breaks, so that the velocities are read a fixed time
    // after the break whatever the frame of contact.
    for (float t = 0.0f; t < 0.5f && activations == 0; t += testing::kFrame) engine.Step(testing::kFrame);
    ASSERT_EQ(activations, 1);
    Run(2 * testing::kFrame);  // the push acts over the next physics step, before the ball reaches a piece
    EXPECT_FALSE(engine.FindObject("Crate")->GetComponent<engine::Collider>()->enabled());
    for (const char* name : {"LidA", "LidB"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Body(name).isKinematic());
        // The ball's 4 units per second times the _power of 2 make a force of 8 along +z, applied
        // for one physics step. Unlike the vase's push, it grows with the speed of what struck.
        EXPECT_NEAR(Body(name).velocity().z, OnePush(4.0f * 2.0f), 0.02f)
            << "the ball's velocity times the power";
    }
}

TEST_F(DestructibleBoxTest, ADestructorAtRestInsideBreaksTheCrateWithoutAPush) {
    // At zero velocity the ball cannot get there by itself, so it is placed in the middle of the
    // crate. Contact alone breaks the crate, and zero velocity times the power is no push.
    BuildCrate({});
    engine.FindObject("Ball")->transform().SetPosition({0, 0, 0});
    Run(0.2f);
    // The ball stays inside for the whole run, and the crate must still report a single break.
    EXPECT_EQ(activations, 1);
    EXPECT_NEAR(Body("LidA").velocity().Magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Box 'Crate' breaks"));
}

}  // namespace
}  // namespace game
