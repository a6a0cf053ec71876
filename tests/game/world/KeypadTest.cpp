// The keypad lock on a level from the content's templates: keypad doors with
// the level's keypad pop-up, and the code note of the first door.
#include "game/flow/SkipCodeReward.h"
#include "game/ui/CodeDoorUI.h"
#include "game/world/Code.h"
#include "game/world/CodeDoor.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/flow/AdsFlowFixture.h"
#include "tests/game/world/RoadFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using testing::Interactable;

// The last step matters after a correct code: the keypad closes without returning the input, and
// this sequence does it.
constexpr const char* kOpen =
    R"([{"taskType": "SwitchInputControl", "task": {"state": false}},
        {"taskType": "ActionAnimation", "task": {"actionType": "openDoor"}},
        {"taskType": "SwitchInputControl", "task": {"state": true}}])";

// `numbers` is a JSON array and `x` is text placed in the position, so the door stands at (x, 0,
// 6).
std::string KeypadDoor(int id, const std::string& name, const std::string& numbers, const std::string& x) {
    return Interactable(id, name, "CodeDoor", R"({"_numbers": )" + numbers + "}", "[" + x + ", 0, 6]", kOpen);
}

// Two doors share one keypad pop-up, which has to remember the door that showed it. A separate
// activation counter for each door makes a mix-up visible. Digits go in either through real button
// presses or through Type, which hands them straight to the keypad.
class KeypadTest : public testing::RoadFixture {
protected:
    void SetUp() override {
        // The template brings the keypad and the code paper. The note's pipeline is empty and it
        // points at the Vault by id, so it must show 1234.
        Build(R"({"id": 400, "template": "Templates/Puzzles"}, )" +
              KeypadDoor(300, "Vault", "[1, 2, 3, 4]", "0") + ", " +
              KeypadDoor(310, "Cellar", "[7, 7]", "8") + ", " +
              Interactable(320, "CodeNote", "Code", R"({"_codeDoor": 300})", "[-6, 0, 0]", "[]"));
        keypad = engine.FindObjectOfType<CodeDoorUI>(true);
        vault = Find<CodeDoor>("Vault");
        vault->Pipeline()->onActivate.Subscribe([this] { ++vaultFlows; });
        Find<CodeDoor>("Cellar")->Pipeline()->onActivate.Subscribe([this] { ++cellarFlows; });
    }
    // Skips the buttons, so the result of the last digit can be checked at once without running a
    // frame.
    void Type(std::initializer_list<int> digits) {
        for (int digit : digits) keypad->AddNumber(digit);
    }
    // Brackets keep empty cells visible: after 1, 2 and 3 the result is [1][2][3][].
    std::string Cells() const {
        std::string out;
        for (int i = 0; i < 4; ++i)
            out += "[" + Object("Cell" + std::to_string(i))->GetComponent<engine::Text>()->text() + "]";
        return out;
    }
    bool ErrorShown() const { return Object("KeypadError")->activeSelf(); }
    bool TriggerOn(const std::string& name) const {
        return Object(name)->GetComponent<engine::Collider>()->enabled();
    }

    CodeDoorUI* keypad = nullptr;
    CodeDoor* vault = nullptr;
    int vaultFlows = 0;
    int cellarFlows = 0;
};

TEST_F(KeypadTest, TouchingTheDoorStopsThePlayerAndTheButtonsOfTheRightCodeOpenIt) {
    EXPECT_EQ(vault->Number(), "1234");
    Touch("Vault");
    EXPECT_FALSE(InputOn());
    ASSERT_TRUE(keypad->IsShown());
    EXPECT_EQ(vaultFlows, 0) << "the touch alone starts nothing";
    for (const char* key : {"Keypad1", "Keypad2", "Keypad3"}) ASSERT_TRUE(engine::UiDriver::Press(key));
    Run(0.1f);
    EXPECT_EQ(Cells(), "[1][2][3][]");
    ASSERT_TRUE(engine::UiDriver::Press("Keypad4"));
    // The fourth digit completes the code and closes the keypad by itself; there is no confirming
    // button to press.
    Run(0.1f);
    EXPECT_FALSE(keypad->IsShown());
    EXPECT_TRUE(keypad->Applied());
    EXPECT_EQ(vaultFlows, 1);
    EXPECT_EQ(cellarFlows, 0) << "only the door that showed the keypad opens";
    EXPECT_FALSE(TriggerOn("Vault"));
    Run(2.0f);
    EXPECT_TRUE(InputOn()) << "the door's own sequence gives the input back";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

TEST_F(KeypadTest, FourWrongDigitsClearTheEntryAndShowTheErrorForASecond) {
    Touch("Vault");
    Type({1, 2, 3, 5});
    EXPECT_TRUE(keypad->IsShown());
    EXPECT_FALSE(keypad->Applied());
    EXPECT_TRUE(ErrorShown());
    EXPECT_EQ(Cells(), "[][][][]");
    Run(0.5f);
    Type({1});
    EXPECT_FALSE(ErrorShown()) << "a digit typed during the error clears it";
    EXPECT_EQ(Cells(), "[1][][][]");
    // With the 1 typed before, the entry is 1235, which raises a second error 0.5 s after the
    // first.
    Type({2, 3, 5});
    // Now 1.1 s after the first error but only 0.6 s after the second. A timer left over from the
    // first would already have hidden the message.
    Run(0.6f);
    EXPECT_TRUE(ErrorShown()) << "the first error's second must not hide the second error";
    Run(0.5f);
    EXPECT_FALSE(ErrorShown());
    EXPECT_EQ(vaultFlows, 0);
}

TEST_F(KeypadTest, ResetStartsAtTheFirstCellAndAShortCodeMatchesOnlyFromAClearEntry) {
    Touch("Vault");
    Type({4, 4});
    ASSERT_TRUE(engine::UiDriver::Press("KeypadReset"));
    Run(0.1f);
    // The digit must land in the first cell, which shows that the reset moved the typing position
    // back as well as emptying the cells.
    Type({1});
    EXPECT_EQ(Cells(), "[1][][][]");
    ASSERT_TRUE(engine::UiDriver::Press("KeypadClose"));
    Run(0.1f);

    Touch("Cellar");
    // The entry 177 ends in the right code yet does not match, because it is compared from its
    // first cell. One more 7 fills the fourth cell, so 1777 counts as wrong and is cleared, and 7,
    // 7 then opens the door at its second digit.
    Type({1, 7, 7});
    EXPECT_TRUE(keypad->IsShown()) << "a wrong first digit spoils the entry";
    Type({7});
    EXPECT_TRUE(ErrorShown());
    Type({7, 7});
    EXPECT_FALSE(keypad->IsShown());
    EXPECT_EQ(cellarFlows, 1);
    EXPECT_EQ(vaultFlows, 0);
}

TEST_F(KeypadTest, ClosingWithoutTheCodeGivesInputBackAndTheDoorWaitsForANewTouch) {
    Touch("Vault");
    Type({1, 2});
    ASSERT_TRUE(engine::UiDriver::Press("KeypadClose"));
    Run(0.1f);
    EXPECT_FALSE(keypad->IsShown());
    EXPECT_FALSE(keypad->Applied());
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(TriggerOn("Vault"));
    EXPECT_EQ(vaultFlows, 0);

    // The keypad opens on entering the trigger, so the player has to leave and come back. The new
    // showing starts empty, without the 1 and 2 typed earlier.
    Run(1.0f);
    EXPECT_FALSE(keypad->IsShown()) << "standing in the trigger does not reopen it";
    StepAway();
    Touch("Vault");
    EXPECT_TRUE(keypad->IsShown());
    EXPECT_EQ(Cells(), "[][][][]");
}

TEST_F(KeypadTest, TheRewardedSkipOpensTheDoorShownAndNoOther) {
    Touch("Cellar");
    // Solving the Cellar first leaves a finished door behind, which the later showing for the
    // Vault must neither inherit nor start again.
    Type({7, 7});
    Run(2.0f);
    ASSERT_EQ(cellarFlows, 1);
    StepAway();

    Touch("Vault");
    EXPECT_FALSE(keypad->Applied()) << "a door solved before does not apply the next showing";
    auto* skip = engine.FindObjectOfType<SkipCodeReward>(true);
    int applied = 0;
    skip->onApply.Subscribe([&] { ++applied; });
    // Applies the reward directly, with no ad involved; KeypadAdTest goes through the button and
    // the ad.
    skip->Apply();
    Run(0.1f);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(keypad->IsShown());
    EXPECT_EQ(vaultFlows, 1);
    EXPECT_EQ(cellarFlows, 1) << "the solved door does not run again";
}

TEST_F(KeypadTest, TheCodeNoteShowsItsDoorsCodeUntilClosed) {
    Touch("CodeNote");
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(Object("CodePaper")->activeSelf());
    EXPECT_EQ(Object("CodeText")->GetComponent<engine::Text>()->text(), "1234");
    ASSERT_TRUE(engine::UiDriver::Press("CodeClose"));
    // The paper's own close has to return the input, since the note's pipeline has no step for it.
    Run(0.1f);
    EXPECT_FALSE(Object("CodePaper")->activeSelf());
    EXPECT_TRUE(InputOn());
    EXPECT_TRUE(Exists("CodeNote"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

// The same level with the boot scene's ad objects running before it starts.
class KeypadAdTest : public KeypadTest {
protected:
    // GoogleTest calls SetUp before the test body, and the level must not exist yet at that point.
    // StartAdsAndLevel calls the base version once the ads are running.
    void SetUp() override {}
    // The time scale is global and an ad sets it to 0. The destructor runs even when a failed
    // ASSERT leaves the test early, so the next test does not begin paused.
    ~KeypadAdTest() override { engine::Time::SetTimeScale(1.0f); }
    void StartAdsAndLevel(clientkits::AdUnitBehaviour rewarded) {
        rewarded.unitId = "dh-rewarded-android";
        // The scripted behaviour goes in before the ad objects are added, so it is in place when
        // they start. The run after that gives the ads time to become ready before the level is
        // built.
        clientkits::AdNetworkKit::Get().Script(std::move(rewarded));
        testing::AddAdObjects(engine);
        Run(2.5f);
        KeypadTest::SetUp();
    }
};

TEST_F(KeypadAdTest, TheSkipButtonPlaysARewardedAdWithTheGamePausedAndTheRewardOpensTheDoor) {
    StartAdsAndLevel({.showSeconds = 3.0f});
    Touch("Vault");
    ASSERT_TRUE(engine::UiDriver::Press("SkipCodeButton")) << "shown once rewarded ads are ready";
    // 0.5 s is inside the 3 s ad, and the later 3.5 s bring the total to 4 s. The ad keeps running
    // although the game's time stands still.
    Run(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(keypad->IsShown());
    Run(3.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(keypad->IsShown());
    EXPECT_EQ(vaultFlows, 1);
}

TEST_F(KeypadAdTest, ARewardedAdClosedEarlyLeavesTheKeypadOpenAndTheDoorShut) {
    StartAdsAndLevel({.showSeconds = 1.0f, .rewards = false});
    Touch("Vault");
    ASSERT_TRUE(engine::UiDriver::Press("SkipCodeButton"));
    Run(2.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(keypad->IsShown());
    // The keypad is still open and so keeps the input, even though the ad has ended and the time
    // scale is back at 1.
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(vaultFlows, 0);
    Type({1, 2, 3, 4});
    EXPECT_EQ(vaultFlows, 1) << "the code still works after the ad";
}

}  // namespace
}  // namespace game
