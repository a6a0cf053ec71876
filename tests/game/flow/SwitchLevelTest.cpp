/*
 * Puts a SwitchLevel loader into an otherwise empty engine and checks which scene becomes active.
 * With a GameData object present, the loader waits for its delay and picks from its scene list by
 * the saved index, by a forced one, or at random. Without GameData it goes to the boot scene
 * within two frames.
 */
#include "game/flow/SwitchLevel.h"

#include "game/flow/PrefsKeys.h"
#include "tests/game/flow/LevelFlowFixture.h"
#include "tests/platform/engine/SceneBuilder.h"

namespace game {
namespace {

using engine::Prefs;

class SwitchLevelNoDataTest : public testing::LevelFlowFixture {};

struct SwitchCase {
    const char* name;
    engine::Json fields;
    int savedIndex;  // 0: none saved
    // Null accepts either scene of the list, for the random draw; an empty text means that no
    // scene gets loaded.
    const char* loaded;
    bool random;
};

class SwitchLevelTest : public testing::LevelFlowFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchLevelTest, LoadsTheSceneOfTheSavedIndexOrARandomOnePastTheList) {
    const SwitchCase& c = GetParam();
    // Zero leaves the key out of Prefs altogether and does not store a zero.
    if (c.savedIndex) Prefs::SetInt(PREFS_LEVEL_INDEX, c.savedIndex);
    engine.CreateObject("GameData").AddComponent<GameData>();
    engine::testing::SceneBuilder()
        .Object(1, "Loader")
        .With("SwitchLevel", c.fields)
        .Instantiate(engine, c.name);
    // No case sets a delay, so the default applies. The checks at 0.95 s and 1.05 s enclose a
    // delay of one second.
    Run(0.95f);
    EXPECT_EQ(engine.ActiveSceneName(), "") << "it waits its delay";
    Run(0.1f);
    if (c.loaded) {
        EXPECT_EQ(engine.ActiveSceneName(), c.loaded);
    } else {
        EXPECT_TRUE(engine.ActiveSceneName() == "Level 2" || engine.ActiveSceneName() == "Level 3")
            << engine.ActiveSceneName();
    }
    EXPECT_EQ(GameData::Instance()->LevelRandom(), c.random);
}

const engine::Json kTwoScenes = {{"_scenes", {"Level 2", "Level 3"}}};

// Indexes count from 1, so a saved 2 gives "Level 3", while 5 lies past the two entries and leads
// to a random draw. In the forced case the saved 1 would give "Level 2", but the forced 2 wins. An
// empty list loads nothing and does not count as random, although its index is also past the end.
INSTANTIATE_TEST_SUITE_P(
    Indexes, SwitchLevelTest,
    ::testing::Values(SwitchCase{"NothingSaved", kTwoScenes, 0, "Level 2", false},
                      SwitchCase{"SecondLevel", kTwoScenes, 2, "Level 3", false},
                      SwitchCase{"PastTheList", kTwoScenes, 5, nullptr, true},
                      SwitchCase{
                          "Forced",
                          {{"_scenes", {"Level 2", "Level 3"}}, {"_forceLoad", true}, {"_forceLoadLevel", 2}},
                          1,
                          "Level 3",
                          false},
                      SwitchCase{"EmptyList", {{"_scenes", engine::Json::array()}}, 5, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchLevelNoDataTest, GoesToTheBootScene) {
    engine::testing::SceneBuilder().Object(1, "Loader").With("SwitchLevel").Instantiate(engine, "loader");
    engine.Step(testing::kFrame);
    engine.Step(testing::kFrame);
    EXPECT_EQ(engine.ActiveSceneName(), "Boot");
}

}  // namespace
}  // namespace game
