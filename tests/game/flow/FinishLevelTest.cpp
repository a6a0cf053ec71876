/*
 * Moves objects into the exit of Level 1 and checks that the player finishes the level a single
 * time and a stranger does not. SetUp subscribes a counter to the exit's event, and Run gives the
 * engine time to notice each move.
 */
#include "game/flow/FinishLevel.h"

#include "game/player/Character.h"
#include "game/ui/LevelMarkers.h"
#include "platform/physics/SphereCollider.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

class FinishLevelTest : public testing::LevelFlowFixture {
protected:
    void SetUp() override {
        StartIn("Level 1");
        exit = Find<FinishLevel>();
        exit->onFinish.Subscribe([this] { ++finishes; });
        exitPosition = exit->transform().position();
    }
    bool CurtainShown() const { return Find<Curtain>()->gameObject().activeInHierarchy(); }

    FinishLevel* exit = nullptr;
    engine::Vec3 exitPosition;
    int finishes = 0;
};

TEST_F(FinishLevelTest, OnlyThePlayerFinishesAndOnlyOnce) {
    engine::GameObject& stranger = engine.CreateObject("Stranger");
    // A trigger collider on the very spot of the exit makes the test fail if the exit reacts to
    // whatever overlaps it.
    stranger.AddComponent<engine::SphereCollider>().SetTrigger(true);
    stranger.transform().SetPosition(exitPosition);
    Run(0.1f);
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(CurtainShown());

    engine::Transform& player = Find<Character>()->transform();
    player.SetPosition(exitPosition - engine::Vec3{0, 1, 0});
    Run(0.1f);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(CurtainShown());
    // Leaving the exit and running on makes the second visit a fresh entry, so the count staying
    // at 1 shows that the repeat is ignored.
    player.SetPosition({0, 0, 0});
    Run(0.1f);
    player.SetPosition(exitPosition - engine::Vec3{0, 1, 0});
    Run(0.1f);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace game
