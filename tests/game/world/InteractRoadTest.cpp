// The interaction road on a level built from the content's templates: a key
// and a note that a door depends on, touched by moving the player into them.
#include "game/ui/LevelMarkers.h"
#include "game/world/DoorInteractItem.h"
#include "game/world/Key.h"
#include "game/world/Note.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/world/RoadFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using testing::Interactable;

// Takes the input away for the animation and gives it back in the last step, so the pick-up needs
// nothing else to free the player.
constexpr const char* kTake =
    R"([{"taskType": "SwitchInputControl", "task": {"state": false}},
        {"taskType": "ActionAnimation", "task": {"actionType": "take"}},
        {"taskType": "SwitchInputControl", "task": {"state": true}}])";
// Has no step that returns the input: closing the note's pop-up does that, after a short delay.
constexpr const char* kRead =
    R"([{"taskType": "SwitchInputControl", "task": {"state": false}},
        {"taskType": "ActionAnimation", "task": {"actionType": "take"}}])";
// The targets are scene ids from DoorObject: 323 is the spot in front of the door and 320 the door
// itself. The player stops within 0.3 of the spot before turning.
constexpr const char* kOpen =
    R"([{"taskType": "SwitchInputControl", "task": {"state": false}},
        {"taskType": "MoveToTarget", "task": {"target": 323, "distanceStop": 0.3}},
        {"taskType": "RotateToTarget", "task": {"target": 320}},
        {"taskType": "ActionAnimation", "task": {"actionType": "openDoor"}},
        {"taskType": "SwitchInputControl", "task": {"state": true}}])";

// Returns several objects joined by commas but with none at either end, so callers put the
// separators between fragments. The model (301) is what the pick-up hides; the sparkles (302)
// start out looping with a lifetime of 1, which the key test expects to change.
std::string KeyObject() {
    return Interactable(
               300, "Key", "Key",
               R"({"_itemType": "RustyKey", "_itemGO": 301, "_message": "The door is locked. A key?"})",
               "[4, 0, 0]", kTake) +
           R"(, {"id": 301, "name": "KeyModel", "parent": 300},
                {"id": 302, "name": "KeySparkles", "parent": 300,
                 "components": [{"type": "ParticleSystem", "fields": {"looping": true, "startLifetime": 1}}]})";
}

// `extra` lands inside the fields object right after `_message`, so it must begin with a comma
// when it is not empty.
std::string NoteObject(const std::string& extra = "") {
    return Interactable(310, "Note", "Note", R"({"_message": "Read me before you leave.")" + extra + "}",
                        "[-4, 0, 0]", kRead);
}

// Refers to the key (300) and the note (310) by id, so both have to be in the same scene. Their
// order in the list decides which hint a locked door shows first.
std::string DoorObject() {
    return Interactable(320, "Door", "SimpleDoor",
                        R"({"_dependentInteractItems": [300, 310], "_message": "", "_blockCollider": 322,
                            "_doors": [321], "_openRotates": [[0, 90, 0]], "_durationOpen": 1})",
                        "[0, 0, 6]", kOpen) +
           R"(, {"id": 321, "name": "Leaf", "parent": 320},
                {"id": 322, "name": "DoorBlock", "parent": 320, "position": [0, 0, 6.6],
                 "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 0.2]}}]},
                {"id": 323, "name": "DoorFront", "position": [0, 0, 5]})";
}

// Touch moves the player into a trigger, which starts the item's pipeline and, at its end, tells
// the waiting door that one dependency is done. The tests follow that road from outside, through
// the hint, the inventory, the input state and the door's counters. BuildRoom sets up all three
// items; tests that need just one call Build with their own fragment.
class InteractRoadTest : public testing::RoadFixture {
protected:
    void BuildRoom() {
        Build(KeyObject() + ", " + NoteObject() + ", " + DoorObject());
        door = Find<SimpleDoor>("Door");
        // Counts pipeline activations, not touches: one touch of the unlocked door activates it
        // twice, while a locked door leaves the count at 0.
        door->Pipeline()->onActivate.Subscribe([this] { ++doorFlows; });
        door->onFinished.Subscribe([this] { ++doorFinishes; });
    }
    bool Shown(const std::string& name) const { return Object(name)->activeInHierarchy(); }
    bool TriggerOn(const std::string& name) const {
        return Object(name)->GetComponent<engine::Collider>()->enabled();
    }

    SimpleDoor* door = nullptr;
    int doorFlows = 0;
    int doorFinishes = 0;
};

TEST_F(InteractRoadTest, ALockedDoorShowsTheHintOfTheFirstItemItStillWaitsFor) {
    BuildRoom();
    Touch("Door");
    // The door's own message is empty, so this text can come only from the key, the first of its
    // dependencies.
    EXPECT_EQ(Hint(), "The door is locked. A key?");
    EXPECT_EQ(doorFlows, 0);
    EXPECT_TRUE(TriggerOn("Door"));
    EXPECT_TRUE(InputOn());
}

TEST_F(InteractRoadTest, TakingTheKeyAddsItShowsTheIndicatorLeavesItsSparklesAndRemovesIt) {
    BuildRoom();
    Touch("Key");
    EXPECT_FALSE(InputOn()) << "the pick-up's sequence took the input";
    // 0.1 s of touch and 0.35 s make 0.45 s, just short of the action point at 0.5 s, so the model
    // must still be there.
    Run(0.35f);
    EXPECT_TRUE(Shown("KeyModel"));
    Run(0.2f);  // past the take clip's action point
    EXPECT_FALSE(Shown("KeyModel"));
    EXPECT_TRUE(Shown("KeyIndicator"));
    ASSERT_EQ(inventory->HasItems().size(), 1u);
    EXPECT_EQ(inventory->HasItems()[0]->name(), "RustyKey");
    auto* sparkles = Object("KeySparkles")->GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(sparkles->looping());
    EXPECT_FLOAT_EQ(sparkles->startLifetime(), 0.2f);
    Run(0.6f);
    EXPECT_FALSE(Exists("Key"));
    EXPECT_NE(Object("KeySparkles"), nullptr);
    // The parent link has to be cut before the key is destroyed, or the sparkles would go with it.
    EXPECT_TRUE(Object("KeySparkles")->transform().parent() == nullptr) << "the sparkles outlive the key";
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(InteractRoadTest, TheDoorOpensOnlyAfterTheKeyAndTheNoteThoughEachWasStartedTwice) {
    BuildRoom();
    Touch("Key");
    Run(1.5f);
    StepAway();
    Touch("Door");
    EXPECT_EQ(Hint(), "Read me before you leave.") << "the key is done: the hint names the note";
    EXPECT_EQ(door->LeftCount(), 1) << "the key finished twice and counts once";
    EXPECT_EQ(doorFlows, 0);

    StepAway();
    Touch("Note");
    EXPECT_EQ(Hint(), "") << "a usable item hides the hint";
    // The close button appears about 2 s after the touch, so 2.5 s leaves it ready to press.
    Run(2.5f);
    ASSERT_TRUE(engine::UiDriver::Press("NoteClose"));
    Run(0.7f);
    EXPECT_EQ(door->LeftCount(), 0);

    StepAway();
    Touch("Door");
    EXPECT_EQ(doorFlows, 2) << "the door's own start and the generic start";
    EXPECT_FALSE(TriggerOn("Door"));
    EXPECT_FALSE(TriggerOn("DoorBlock")) << "the generic start switched the blocker off";
    // Long enough for the walk, the turn, the clip and the leaf's 1 s swing together.
    Run(4.0f);
    EXPECT_EQ(doorFinishes, 2);
    EXPECT_NEAR(Object("Leaf")->transform().localEulerAngles().y, 90.0f, 0.5f);
    // The walk may stop 0.3 short of the spot, and 0.45 leaves some room beyond that.
    EXPECT_LT((character->transform().position() - engine::Vec3{0, 0, 5}).Magnitude(), 0.45f);
    EXPECT_TRUE(Exists("Door"));
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Counted from the touch, the pop-up is due at 0.5 + 0.5 = 1.0 s and its button at 2.0 s. The
// checks sit on both sides of each moment: 0.95 s and 1.1 s for the pop-up, 1.95 s and 2.1 s for
// the button.
TEST_F(InteractRoadTest, TheNotePopUpOpensAfterHalfASecondAndItsCloseButtonASecondLater) {
    BuildRoom();
    Touch("Note");
    auto* popup = engine.FindObjectOfType<NoteUI>(true);
    Run(0.85f);  // the take clip's action point comes at 0.5 s, the pop-up 0.5 s later
    EXPECT_FALSE(popup->IsOpen());
    Run(0.15f);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Object("NoteText")->GetComponent<engine::Text>()->text(), "Read me before you leave.");
    EXPECT_FALSE(Shown("NoteClose"));
    EXPECT_FALSE(engine::UiDriver::Press("NoteClose")) << "the button cannot be pressed before it shows";
    Run(0.85f);
    EXPECT_FALSE(Shown("NoteClose"));
    Run(0.15f);
    EXPECT_TRUE(Shown("NoteClose"));
    EXPECT_FALSE(InputOn());
    ASSERT_TRUE(engine::UiDriver::Press("NoteClose"));
    Run(0.1f);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(InputOn()) << "input comes back after the close delay";
    Run(0.5f);
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(Exists("Note")) << "a note stays unless told to go";
}

TEST_F(InteractRoadTest, ANoteThatLeavesAtItsEndStillReportsFinishedAndReleasesItsEffect) {
    Build(NoteObject(R"(, "_destroyInEnd": true, "_effect": 311)") +
          R"(, {"id": 311, "name": "Ghost", "parent": 310, "active": false})");
    auto* note = Find<Note>("Note");
    int finished = 0;
    note->onFinished.Subscribe([&] { ++finished; });
    // A read that is closed before its pipeline ends: the pipeline goes with the note.
    note->Pipeline()->Tasks().push_back(
        {TaskType::SwitchInputControl, CreateElement(TaskType::JumpToPosition)});
    // The subscription and the extra task must be in place by now, because the touch starts the
    // pipeline.
    Touch("Note");
    Run(2.0f);
    ASSERT_TRUE(engine::UiDriver::Press("NoteClose"));
    Run(0.7f);
    EXPECT_FALSE(Exists("Note"));
    // At least one, since an item that is started twice can also report its finish twice.
    EXPECT_GE(finished, 1);
    ASSERT_NE(Object("Ghost"), nullptr);
    EXPECT_TRUE(Object("Ghost")->activeInHierarchy());
    // The effect was built as a child of the note, so it survives the note's removal only when it
    // is detached first.
    EXPECT_EQ(Object("Ghost")->transform().parent(), nullptr);
}

TEST_F(InteractRoadTest, AnInteractableEnabledAfterTheStartIsInitialisedThenAndCanBeUsed) {
    // Index 1 is just behind the opening brace, so the text begins {"active": false, and the key
    // enters the scene switched off.
    Build(Interactable(330, "LateKey", "Key", R"({"_itemType": "Lantern"})", "[4, 0, 0]", kTake)
              .insert(1, R"("active": false, )"));
    auto* late = Find<Key>("LateKey");
    EXPECT_FALSE(late->IsInitialised());
    // Switching the object on initialises the key within this call; no frame runs before the next
    // check.
    Object("LateKey")->SetActive(true);
    EXPECT_TRUE(late->IsInitialised());
    Touch("LateKey");
    Run(1.5f);
    EXPECT_TRUE(inventory->CheckHasItem(ItemType::LoadAsset("Lantern")));
    EXPECT_FALSE(Exists("LateKey"));
}

TEST_F(InteractRoadTest, AKeyOfAKindOwnedAlreadyStillHidesItsModelAndShowsTheIndicator) {
    // Saved before the scene is built, so the inventory already owns the item when the key is
    // touched.
    engine::Prefs::SetInt("RustyKey", 1);
    Build(KeyObject());
    ASSERT_TRUE(inventory->CheckHasItem(ItemType::LoadAsset("RustyKey")));
    int flows = 0;
    Find<Key>("Key")->Pipeline()->onActivate.Subscribe([&] { ++flows; });
    Touch("Key");
    EXPECT_EQ(flows, 1) << "only the generic start";
    Run(0.6f);
    EXPECT_FALSE(Shown("KeyModel"));
    EXPECT_TRUE(Shown("KeyIndicator"));
    Run(1.0f);
    EXPECT_FALSE(Exists("Key"));
    // Still one entry: taking a kind that is already owned adds no duplicate.
    EXPECT_EQ(inventory->HasItems().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace game
