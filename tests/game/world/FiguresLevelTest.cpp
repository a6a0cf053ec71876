// Level 7 played from fresh saved data on its own recording, as
// `dreadhouse --playthrough --scene "Level 7"` plays it.
#include <algorithm>
#include <string>

#include "game/flow/GameData.h"
#include "game/player/Health.h"
#include "platform/animation/Material.h"
#include "platform/audio/AudioSystem.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

using engine::LogLevel;

// Drives the whole level frame by frame through the flow fixture, which records the scenes entered
// in `scenes`. The run has two halves: a first try that ends in death and a reload, and a second
// that must get through. At dereferences the lookup directly, so the named object has to exist in
// the current scene.
class FiguresLevelTest : public testing::LevelFlowFixture {
protected:
    engine::Vec3 At(const char* name) const { return engine.FindObject(name)->transform().position(); }
    Health& PlayerHealth() { return *Find<Health>(); }
};

TEST_F(FiguresLevelTest, LevelSevensChildKillsThePlayerOnceAndTheSecondTryPassesEveryFigureAndWins) {
    PlayFromFreshStart("Level 7");

    bool died = false;
    // Stepping single frames ends the loop on the very frame of the death, so the distance to the
    // child below is taken at that moment.
    for (float t = 0.0f; t < 4.0f && !died; t += testing::kFrame) {
        engine.Step(testing::kFrame);
        died = PlayerHealth().IsDie();
    }
    ASSERT_TRUE(died) << "walking straight into the child in the corridor";
    EXPECT_LT(engine::Vec3::Distance(At("Kid"), PlayerHealth().transform().position()), 1.0f);
    EXPECT_NEAR(At("Kid").x, 0.0f, 0.01f) << "it still blocks the corridor";

    // The first three entries are Level 7, Boot and Level 7, so the fourth is the reload after the
    // death.
    for (float t = 0.0f; t < 5.0f && scenes.size() < 4; t += testing::kFrame) engine.Step(testing::kFrame);
    ASSERT_EQ(scenes.size(), 4u) << "the lose screen's button reloads";

    auto material = engine::Material::LoadAsset("Ghost");
    // Read after the reload, so the start belongs to the figure of the second try.
    float runnerStart = At("Runner").z;
    // These flags latch: once true they stay true, because a figure may have moved on or left the
    // scene by the time the level ends.
    bool childSteppedAside = false, ghostsFaded = false, apparitionStruck = false, doorOpened = false;
    float runnerFarthest = runnerStart;
    // The loop must stop as soon as a load is pending, since the lookups in its body need the
    // level's objects. The 40 s limit keeps a run that never wins from looping for ever.
    while (engine.ActiveSceneName() == "Level 7" && !engine.SceneLoadPending() &&
           engine::Time::unscaledTime() < 40.0f) {
        engine.Step(testing::kFrame);
        ASSERT_FALSE(PlayerHealth().IsDie());
        childSteppedAside = childSteppedAside || At("Kid").x > 2.0f;
        ghostsFaded = ghostsFaded || material->GetFloat(engine::Material::kFadeProperty) == 0.0f;
        apparitionStruck = apparitionStruck || engine.FindObject("ApparitionGlow");  // shown once touched
        doorOpened =
            doorOpened || !engine.FindObject("ScareDoorBlock")->GetComponent<engine::Collider>()->enabled();
        runnerFarthest = std::max(runnerFarthest, At("Runner").z);
    }
    EXPECT_TRUE(childSteppedAside);
    EXPECT_TRUE(ghostsFaded);
    EXPECT_TRUE(Started("GhostRise")) << "the ghosts wake with their cry";
    EXPECT_EQ(engine.FindObject("GhostWest"), nullptr) << "the ghosts sank and went";
    EXPECT_FALSE(apparitionStruck) << "the way keeps clear of the apparition";
    EXPECT_FALSE(Started("GhostWail"));
    EXPECT_TRUE(doorOpened);
    EXPECT_GT(runnerFarthest - runnerStart, 3.0f) << "the door let its figure out along its route";

    ASSERT_TRUE(RunUntilScene("Lobby", 2.0f));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Level 7", "Boot", "Level 7", "Level 7", "Lobby"}));
    EXPECT_EQ(GameData::Instance()->LevelNumber(), 7);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

}  // namespace
}  // namespace game
