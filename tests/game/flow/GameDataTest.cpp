/*
 * Checks that GameData loads its values from the preference store, writes changes back at once and
 * stays a single instance. A restart is imitated by destroying the object and reopening the same
 * store file.
 */
#include "game/flow/GameData.h"

#include "game/flow/LevelNames.h"
#include "game/flow/PrefsKeys.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using engine::Prefs;

class GameDataTest : public testing::GameTest {
protected:
    GameData& CreateGameData() { return engine.CreateObject("GameData").AddComponent<GameData>(); }
};

TEST_F(GameDataTest, FirstLaunchHoldsLevelOneAndStoresTheBootScene) {
    GameData& data = CreateGameData();
    EXPECT_EQ(GameData::Instance(), &data);
    EXPECT_EQ(data.LevelNumber(), 1);
    // The default of 1 is held in memory and not written, whereas the boot scene is stored at
    // once.
    EXPECT_FALSE(Prefs::HasKey(PREFS_LEVEL_NUMBER));
    EXPECT_EQ(Prefs::GetString(PREFS_BOOT_SCENE), SCENE_BOOT);
    EXPECT_TRUE(data.gameObject().IsPersistent());
}

TEST_F(GameDataTest, EverySetterWritesThroughAndTheValuesSurviveARestart) {
    GameData& data = CreateGameData();
    data.SetLevelNumber(4);
    data.IncreaseLevelNumber();
    data.SetLevelRandom(true);
    data.ActivateAD();
    Prefs::SetInt(PREFS_LEVEL_COUNT, 9);
    // A new launch: the store is closed and opened again, a new instance loads.
    engine.Destroy(data.gameObject());
    engine.Step(testing::kFrame);
    ASSERT_EQ(GameData::Instance(), nullptr);
    // The order matters: Prefs lets go of the store before it is destroyed, and the old store is
    // closed before the file is opened again.
    Prefs::Use(nullptr);
    store.reset();
    store = engine::PreferenceStore::Open(PrefsFile());
    Prefs::Use(store.get());

    GameData& reloaded = CreateGameData();
    // The 4 that was set and then raised by one. The level count was written straight to the
    // store, so the 9 shows that it is loaded on creation.
    EXPECT_EQ(reloaded.LevelNumber(), 5);
    EXPECT_EQ(reloaded.LevelCount(), 9);
    EXPECT_TRUE(reloaded.LevelRandom());
    EXPECT_TRUE(reloaded.ADActivated());
}

TEST_F(GameDataTest, ASecondInstanceLogsAndRemovesItselfAndTheFirstStays) {
    GameData& first = CreateGameData();
    engine::Handle<GameData> second(CreateGameData());
    EXPECT_EQ(GameData::Instance(), &first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "run-long singleton"));
    engine.Step(testing::kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameData::Instance(), &first);
}

TEST_F(GameDataTest, AfterClearDataOnlyTheLevelNumberGoesBackToItsDefault) {
    GameData& data = CreateGameData();
    data.SetLevelNumber(8);
    data.SetLevelRandom(true);
    data.ActivateAD();
    Prefs::DeleteAll();
    // Init takes the level number afresh from the emptied store and gets 1, but the other two
    // values stay as they were in memory.
    data.Init();
    EXPECT_EQ(data.LevelNumber(), 1);
    EXPECT_TRUE(data.LevelRandom());
    EXPECT_TRUE(data.ADActivated());
}

}  // namespace
}  // namespace game
