/*
 * Drives the debug panel, built from an inline scene description, and checks which scene it asks
 * for, how it pauses time and what it does to saved progress. CreatePanel has to come first
 * because it sets the cheats pointer that Named and ContentShown use. Scene requests reach the
 * loaded list through the engine's callbacks, and LoadedScene steps one frame before reading the
 * latest. Locations count from 1, so with the default list 1 is Alpha and 3 is Gamma.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/flow/Cheats.h"
#include "game/flow/GameData.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/Time.h"
#include "platform/storage/Prefs.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// A level's debug panel over three scenes that are not in the content: each load fails, and
// the failure names the scene that was asked for.
class CheatsTest : public testing::GameTest {
protected:
    void SetUp() override {
        // Successful and failed loads go into the same list, so the recorded name is what the
        // panel asked for, whatever the outcome.
        engine.OnSceneLoaded([this](const std::string& scene) { loaded.push_back(scene); });
        engine.OnSceneLoadFailed(
            [this](const std::string& scene, const std::string&) { loaded.push_back(scene); });
        // The time scale is static state outside the engine object, and a test that opens the
        // panel sets it to 0.
        engine::Time::SetTimeScale(1.0f);
    }

    void CreatePanel(const std::string& scenes = R"(["Alpha", "Beta", "Gamma"])") {
        // The numbers in the fields are ids of objects in the same description: _content 3 is the
        // object named Content. The scenes argument is spliced in as raw JSON, so it must be a
        // valid array such as [].
        engine::SceneFile::Parse(R"({"objects": [
            {"id": 1, "name": "Level"},
            {"id": 2, "name": "Cheats", "parent": 1, "components": [{"type": "Cheats", "fields": {
                "_content": 3, "_MainButton": 4, "_levelNumberText": 5, "_locationField": 6,
                "_scenes": )" + scenes +
                                     R"(}}]},
            {"id": 3, "name": "Content", "parent": 2},
            {"id": 4, "name": "MainButton", "parent": 2},
            {"id": 5, "name": "LevelNumber", "parent": 3, "components": [{"type": "Text"}]},
            {"id": 6, "name": "Location", "parent": 3, "components": [{"type": "InputField"}]}]})",
                                 "cheats")
            ->Instantiate(engine, nullptr);
        engine.Step(testing::kFrame);
        cheats = engine.FindObjectOfType<Cheats>(true);
    }
    // An object of the panel, hidden ones included.
    engine::GameObject& Named(const std::string& name) const {
        // The search starts at the panel's own object, since the panel leaves its Level parent.
        engine::GameObject* found = testing::FindByName({&cheats->gameObject()}, name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    bool ContentShown() const { return Named("Content").activeSelf(); }
    // The scene the last load asked for, once the load has been tried.
    std::string LoadedScene() {
        // A requested load is tried during the next step, so without this the list would still end
        // with the previous request.
        engine.Step(testing::kFrame);
        return loaded.empty() ? std::string() : loaded.back();
    }

    Cheats* cheats = nullptr;
    std::vector<std::string> loaded;
};

TEST_F(CheatsTest, ThePanelStartsClosedAndLeavesTheLevelToBeKeptAcrossLoads) {
    CreatePanel();
    EXPECT_FALSE(ContentShown());
    EXPECT_EQ(cheats->SelectedLocation(), 1);
    EXPECT_EQ(cheats->transform().parent(), nullptr);
}

TEST_F(CheatsTest, OpeningFreezesTimeAndHidesTheOpenButtonClosingRestoresBoth) {
    CreatePanel();
    cheats->SwitchState();
    EXPECT_TRUE(ContentShown());
    EXPECT_FALSE(Named("MainButton").activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    cheats->SwitchState();
    EXPECT_FALSE(ContentShown());
    EXPECT_TRUE(Named("MainButton").activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CheatsTest, LoadingTwiceWithoutANewLocationLoadsOneSceneLower) {
    CreatePanel();
    // Setting the field's text picks location 3 without a direct call to the panel. The first load
    // leaves the selection one lower, so the second goes to location 2, Beta.
    Named("Location").GetComponent<engine::InputField>()->SetText("3");
    cheats->LoadLevel();
    EXPECT_EQ(LoadedScene(), "Gamma");
    cheats->LoadLevel();
    EXPECT_EQ(LoadedScene(), "Beta");
}

struct LocationCase {
    const char* text;
    const char* scene;
};

class CheatsLocations : public CheatsTest, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(CheatsLocations, ALocationLoadsItsSceneBelowOneTheFirstAndUnreadableTextChangesNothing) {
    CreatePanel();
    // Starts from 2 rather than the initial 1, so that text which is ignored gives Beta and can be
    // told from a number raised to the first location, Alpha.
    cheats->LocationChanged("2");
    cheats->LocationChanged(GetParam().text);
    cheats->LoadLevel();
    EXPECT_EQ(LoadedScene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Table, CheatsLocations,
                         ::testing::Values(LocationCase{"1", "Alpha"}, LocationCase{"3", "Gamma"},
                                           LocationCase{"0", "Alpha"}, LocationCase{"-5", "Alpha"},
                                           LocationCase{"two", "Beta"}, LocationCase{"", "Beta"},
                                           LocationCase{"2x", "Beta"}));

TEST_F(CheatsTest, ALocationPastTheListLoadsARandomSceneOfTheList) {
    CreatePanel();
    std::vector<std::string> seen;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        // Seeds 0 to 19 vary the draw and still give the same sequence on each run of the test.
        engine::Random::InitState(seed);
        // The location is entered anew in each round because a load can change the selection.
        cheats->LocationChanged("9");
        cheats->LoadLevel();
        seen.push_back(LoadedScene());
    }
    for (const std::string& scene : seen)
        EXPECT_TRUE(scene == "Alpha" || scene == "Beta" || scene == "Gamma");
    EXPECT_GT(std::count(seen.begin(), seen.end(), seen.front()), 0);
    EXPECT_LT(std::count(seen.begin(), seen.end(), seen.front()), 20) << "always the same scene";
}

TEST_F(CheatsTest, AnEmptySceneListLoadsNothingAndKeepsThePanelAsItIs) {
    CreatePanel("[]");
    cheats->SwitchState();
    cheats->LoadLevel();
    EXPECT_EQ(LoadedScene(), "");
    EXPECT_FALSE(engine.SceneLoadPending());
    EXPECT_TRUE(ContentShown());
    EXPECT_EQ(cheats->SelectedLocation(), 1);
}

TEST_F(CheatsTest, ClearingTheDataStartsAgainAtLevelOneFromTheBootScene) {
    GameData& data = engine.CreateObject("GameData").AddComponent<GameData>();
    data.SetLevelNumber(7);
    // A key that the game data does not own shows that the whole store is emptied.
    engine::Prefs::SetInt("SomeoneElsesKey", 3);
    CreatePanel();
    cheats->SwitchState();

    cheats->ClearData();
    // The live object is back at 1 as well, not just the store.
    EXPECT_EQ(data.LevelNumber(), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("SomeoneElsesKey"));
    EXPECT_FALSE(ContentShown());
    EXPECT_EQ(LoadedScene(), "Boot");
}

TEST_F(CheatsTest, RaisingTheLevelSavesAndShowsTheNewNumber) {
    GameData& data = engine.CreateObject("GameData").AddComponent<GameData>();
    data.SetLevelNumber(4);
    CreatePanel();
    cheats->RiseLevel();
    EXPECT_EQ(data.LevelNumber(), 5);
    EXPECT_EQ(Named("LevelNumber").GetComponent<engine::Text>()->text(), "5");
}

}  // namespace
}  // namespace game
