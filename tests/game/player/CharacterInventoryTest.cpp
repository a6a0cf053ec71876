/*
 * Checks which item kinds a character owns, which slot objects show them and what is kept in the
 * preferences. Each case builds a small scene with two listed kinds and two hidden lantern
 * objects, adds items and compares ownership, visibility and stored keys. Ownership can come from
 * an add or from a saved key, and just the add reveals an object.
 */
#include "game/player/CharacterInventory.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Prefs;

class CharacterInventoryTest : public testing::GameTest {
protected:
    // Both slots take the same kind, so a case can tell the first match from the second. `save`
    // becomes `_saveState`; Init is called by hand once the scene exists.
    CharacterInventory& Build(bool save = true) {
        std::string text = R"({"objects": [
            {"id": 1, "name": "Player", "components": [{"type": "CharacterInventory", "fields": {
                "_allItems": ["RustyKey", "Lantern"], "_saveState": )" +
                           std::string(save ? "true" : "false") + R"(,
                "_slots": [{"itemType": "Lantern", "itemObjects": [2]}, {"itemType": "Lantern", "itemObjects": [3]}]}}]},
            {"id": 2, "name": "LanternInHand", "active": false},
            {"id": 3, "name": "LanternOnBelt", "active": false}]})";
        objects = engine::SceneFile::Parse(text, "inventory")->Instantiate(engine, nullptr);
        auto* inventory = engine.FindObjectsOfType<CharacterInventory>().back();
        inventory->Init();
        return *inventory;
    }
    // Relies on FindObject passing over inactive objects: both lanterns start inactive, so finding
    // one means it was switched on.
    bool Shown(const char* name) const { return engine.FindObject(name) != nullptr; }

    ItemTypeRef key = ItemType::LoadAsset("RustyKey");
    ItemTypeRef lantern = ItemType::LoadAsset("Lantern");
    std::vector<engine::GameObject*> objects;
};

TEST_F(CharacterInventoryTest, AnAddedKindIsOwnedShownInItsFirstSlotOnlyAndSaved) {
    CharacterInventory& inventory = Build();
    inventory.AddItem(lantern);
    EXPECT_TRUE(inventory.CheckHasItem(lantern));
    EXPECT_FALSE(inventory.CheckHasItem(key));
    EXPECT_TRUE(Shown("LanternInHand"));
    EXPECT_FALSE(Shown("LanternOnBelt"));
    EXPECT_EQ(Prefs::GetInt("Lantern"), 1);
    EXPECT_TRUE(inventory.CheckHasItem(std::string_view("Lantern")));
}

TEST_F(CharacterInventoryTest, AddingAKindTwiceOrOneNotListedChangesNothing) {
    CharacterInventory& inventory = Build();
    inventory.AddItem(key);
    inventory.AddItem(key);
    EXPECT_EQ(inventory.HasItems().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "'RustyKey' is owned already"));

    // Made here and absent from `_allItems`, so the add must leave neither ownership nor a saved
    // key behind.
    auto stranger = std::make_shared<const ItemType>("Crowbar");
    inventory.AddItem(stranger);
    EXPECT_FALSE(inventory.CheckHasItem(stranger));
    EXPECT_FALSE(Prefs::HasKey("Crowbar"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Crowbar' is not among"));
}

TEST_F(CharacterInventoryTest, ASavedKindIsOwnedInTheNextSceneButNotShownThereNorAddedAgain) {
    Build().AddItem(lantern);
    for (auto* object : objects) engine.Destroy(*object);
    // The old inventory must be gone before the next Build looks one up by type; the preferences
    // are what carries over.
    engine.Step(testing::kFrame);

    CharacterInventory& next = Build();
    EXPECT_TRUE(next.CheckHasItem(lantern));
    EXPECT_FALSE(Shown("LanternInHand"));
    // The kind is already owned through its saved key, so this add counts as a repeat and the
    // slot's object stays hidden.
    next.AddItem(lantern);
    EXPECT_FALSE(Shown("LanternInHand"));
}

TEST_F(CharacterInventoryTest, WithoutSavingNothingReachesTheStore) {
    Build(false).AddItem(lantern);
    EXPECT_FALSE(Prefs::HasKey("Lantern"));
}

TEST_F(CharacterInventoryTest, ClearDataForgetsTheSavedKindsTakenHereAsWellAsTheOthers) {
    // Saved before Build, so this kind comes from the store while the lantern is taken in the
    // scene; clearing has to drop both keys.
    Prefs::SetInt("RustyKey", 1);
    CharacterInventory& inventory = Build();
    inventory.AddItem(lantern);
    inventory.ClearData();
    EXPECT_FALSE(Prefs::HasKey("Lantern"));
    EXPECT_FALSE(Prefs::HasKey("RustyKey"));
}

}  // namespace
}  // namespace game
