/*
 * Plays the real lobby from a saved level number: the keys on the table, the reveal of the next
 * door, the walk into its level, and the end sequence that opens endless mode. A case sets the
 * finish number with UseContent, enters with EnterLobby and then touches the table, by a direct
 * call or by recorded walking; after that, time drives the sequence. UseContent has to come before
 * EnterLobby, because it rewrites the scene file that entering loads. The levels behind the doors
 * run from 6 to 20, so key slots and door indices are offset by 6.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/DoorsManager.h"
#include "game/flow/Game.h"
#include "game/flow/InterstitialManager.h"
#include "game/flow/LevelNames.h"
#include "game/flow/TableKeys.h"
#include "game/player/Character.h"
#include "game/player/CharacterInteract.h"
#include "game/player/CharacterTaskReceiver.h"
#include "game/ui/LevelMarkers.h"
#include "game/world/FinishGameDoor.h"
#include "game/world/KeyTable.h"
#include "game/world/LevelDoor.h"
#include "platform/animation/Renderer.h"
#include "platform/motion/VirtualCamera.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/flow/AdsFlowFixture.h"
#include "tests/game/flow/LobbyFixture.h"
#include "tests/game/flow/ShippedLobby.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Prefs;

class LobbyTest : public testing::LobbyFixture {
protected:
    TableKeys& Table() { return *Find<TableKeys>(); }
    DoorsManager& Doors() { return *Find<DoorsManager>(); }
    // Searches the scene and not the manager's list, so that comparing the two really tests the
    // manager's order. Gives null when no door has the number.
    LevelDoor* Door(int number) {
        for (LevelDoor* door : engine.FindObjectsOfType<LevelDoor>(true))
            if (door->Number() == number) return door;
        return nullptr;
    }
    // The manager's doors in level order; fails the test on a missing one.
    std::vector<LevelDoor*> AllDoors() {
        std::vector<LevelDoor*> doors;
        for (const auto& handle : Doors().Doors()) {
            // EXPECT is used because ASSERT returns without a value and can't stand in a function
            // that returns one; a null door is reported and left out.
            EXPECT_NE(handle.Get(), nullptr);
            if (handle.Get()) doors.push_back(handle.Get());
        }
        EXPECT_EQ(doors.size(), 15u);
        return doors;
    }
    // A door takes part in play through its collider, so enabling the collider is what a reveal is
    // measured by. The door and its collider must exist.
    static bool Usable(LevelDoor* door) { return door->GetComponent<engine::Collider>()->enabled(); }
    bool Lit(LevelDoor* door) { return Shown(testing::FindByName({&door->gameObject()}, "Lamp")); }
    // Slots count from 0 while the objects carry level numbers: slot 0 is "KeySlot6" and slot 14
    // is "KeySlot20".
    bool KeyShown(int slot) { return Shown(Named<KeyTable>("KeySlot" + std::to_string(slot + 6))); }
    bool GlowShown(int slot) { return Shown(Named<engine::Renderer>("SlotGlow" + std::to_string(slot + 6))); }
    // Also checks, slot by slot, that a key and its glow are shown or hidden together, so each
    // count doubles as a test of the glows.
    int KeysShown() {
        int shown = 0;
        for (int slot = 0; slot < 15; ++slot) {
            EXPECT_EQ(KeyShown(slot), GlowShown(slot)) << "slot " << slot;
            shown += KeyShown(slot) ? 1 : 0;
        }
        return shown;
    }
    engine::GameObject& Joystick() { return Find<engine::FloatingJoystick>()->gameObject(); }
};

// The keys are the completed levels above 5: a saved 10 gives five keys and makes door 11 the
// current one. Below 5 there are no keys and no current door, which the empty optional stands for.
struct VisitCase {
    const char* name;
    int levelNumber;  // saved on entering the lobby
    int keysOnTable;
    std::optional<int> currentDoor;
};

class LobbyVisitTest : public LobbyTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(LobbyVisitTest, ShowsAKeyPerCompletedLobbyLevelAndTheTableRevealsTheNextDoor) {
    const VisitCase& c = GetParam();
    // Above every saved level number of these cases, so that the table reveals a door and doesn't
    // start the end sequence.
    UseContent(20);
    EnterLobby(c.levelNumber);
    EXPECT_EQ(KeysShown(), c.keysOnTable);
    for (LevelDoor* door : AllDoors()) {
        EXPECT_FALSE(Usable(door)) << "door " << door->Number() << " is shut until revealed";
        EXPECT_EQ(door->gameObject().GetComponentInChildren<engine::Text>(true)->text(),
                  std::to_string(door->Number()));
    }
    EXPECT_EQ(Door(6), Doors().Doors().front().Get()) << "the doors are numbered from 6 in order";
    EXPECT_EQ(Door(20), Doors().Doors().back().Get());
    LevelDoor* current = Doors().CurDoor();
    ASSERT_EQ(current ? std::optional<int>(current->Number()) : std::nullopt, c.currentDoor);

    Table().ActivateKey();
    Run(0.1f);
    EXPECT_FALSE(Joystick().activeSelf());
    EXPECT_FALSE(Table().GetComponent<engine::Collider>()->enabled()) << "a second touch does nothing";
    // The touch fills the slot after the last key: a saved 10 gives slot 5, "KeySlot11". A saved 3
    // gives -2, which is no slot, so the count stays at 0.
    const int nextSlot = c.levelNumber - 5;
    const bool slotLeft = nextSlot >= 0 && nextSlot < 15;
    EXPECT_EQ(KeysShown(), c.keysOnTable + (slotLeft ? 1 : 0));
    if (current) {
        // Already stored 0.1 s after the touch, long before the door can be used, so quitting
        // during the reveal resumes in the new level.
        EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), LevelSceneName(*c.currentDoor));
        // The door becomes usable 2.2 s after the touch, 1.2 s plus one more; the checks fall at
        // 2.15 s and 2.25 s.
        Run(2.05f);
        EXPECT_FALSE(Usable(current));
        Run(0.1f);
        EXPECT_TRUE(Usable(current)) << "revealed 1.2 s after the touch, lit a second later";
        EXPECT_TRUE(Lit(current));
    } else {
        EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Lobby");
        // Brings this branch to the same 2.25 s as the other one, which the joystick checks below
        // rely on.
        Run(2.15f);
    }
    for (LevelDoor* door : AllDoors()) {
        // Without a current door `current` is null and matches none of them, so all fifteen must
        // be shut.
        EXPECT_TRUE(door == current || !Usable(door)) << "door " << door->Number();
    }
    Run(1.6f);
    EXPECT_FALSE(Joystick().activeSelf());
    Run(0.1f);
    EXPECT_TRUE(Joystick().activeSelf()) << "input returns 3.9 s after the touch";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

INSTANTIATE_TEST_SUITE_P(CompletedLobbyLevels, LobbyVisitTest,
                         ::testing::Values(VisitCase{"BeforeTheLobbyLevels", 3, 0, std::nullopt},
                                           VisitCase{"None", 5, 0, 6}, VisitCase{"One", 6, 1, 7},
                                           VisitCase{"Five", 10, 5, 11},
                                           VisitCase{"AllButTheLast", 19, 14, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyTest, WalkingThroughARevealedDoorDropsTheCurtainAfterThreeSecondsAndLoadsItsLevelAfterFour) {
    UseContent(20);
    EnterLobby(5);
    Table().ActivateKey();
    // Past the 2.2 s that the reveal takes; before that the door could not be used.
    Run(2.5f);
    LevelDoor& door = *Door(6);
    ASSERT_TRUE(Usable(&door));
    door.StartOpenDoor(*Find<CharacterTaskReceiver>());
    // Opening disables the collider at once, so walking on into the door can't start the opening
    // again.
    EXPECT_FALSE(Usable(&door));
    Run(2.95f);
    EXPECT_FALSE(Shown(&Find<Curtain>()->gameObject()));
    Run(0.1f);
    EXPECT_TRUE(Shown(&Find<Curtain>()->gameObject()));
    EXPECT_EQ(engine.ActiveSceneName(), "Lobby");
    // The lobby was still active at 3.05 s, and the budget of one second ends at about 4.05 s,
    // just after the load is due.
    ASSERT_TRUE(RunUntilScene("Level 6", 1.0f));
    EXPECT_EQ(scenes.back(), "Level 6");
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

TEST_F(LobbyTest, ARevealedDoorShowsAReadyInterstitialAndLoadsItsLevelWhenItCloses) {
    testing::AddAdObjects(engine);
    Run(2.5f);  // the kit starts and the first ads load
    UseContent(20);
    EnterLobby(5);
    Table().ActivateKey();
    Run(2.5f);
    Door(6)->StartOpenDoor(*Find<CharacterTaskReceiver>());
    // Without an ad the level would load four seconds after the door opens. At 4.1 s the
    // interstitial is up instead and the lobby stays until it closes.
    Run(4.1f);
    EXPECT_TRUE(InterstitialManager::Instance()->IsShowing());
    EXPECT_EQ(engine.ActiveSceneName(), "Lobby");
    EXPECT_TRUE(RunUntilScene("Level 6", 4.0f));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The way a visit is played by hand: the table touched, then the revealed door walked into.
TEST_F(LobbyTest, TouchingTheTableAndWalkingIntoTheRevealedDoorLoadsItsLevel) {
    UseContent(20);
    // The first event walks to the table and the second lets go. The stick then rests until 4.8 s
    // because input is off for 3.9 s after the touch. The last moves go left, diagonally towards
    // the door and straight into it, so moving the table, the door or the start means recording
    // the path anew.
    Record(R"({"time": 0.2, "joystick": [0, 1]},
              {"time": 1.0, "joystick": [0, 0]},
              {"time": 4.8, "joystick": [-1, 0]},
              {"time": 5.6, "joystick": [-0.736, 0.677]},
              {"time": 9.0, "joystick": [0, 1]},
              {"time": 10.0, "joystick": [0, 0]})");
    EnterLobby(5);
    Run(1.0f);
    EXPECT_EQ(KeysShown(), 1) << "the player reached the table";
    // The result is kept and asserted only after the position has been read, so that a failure can
    // say where the player got stuck.
    const bool loaded = RunUntilScene("Level 6", 16.0f);
    const engine::Vec3 at = Find<Character>()->transform().position();
    ASSERT_TRUE(loaded) << "the player stood at " << at.x << ", " << at.z;
    EXPECT_EQ(scenes, (std::vector<std::string>{"Lobby", "Level 6"}));
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Level 6");
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

// In each row the level number has reached the finish number. The rows cover reaching it exactly,
// reaching it before a single key is placed, and having gone beyond the last door.
struct EndCase {
    const char* name;
    int numberFinishGame;
    int levelNumber;
};

class LobbyEndTest : public LobbyTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LobbyEndTest, FromTheFinishNumberTheTableOpensEveryDoorAndTheFinalDoorLeadsToEndlessMode) {
    UseContent(GetParam().numberFinishGame);
    EnterLobby(GetParam().levelNumber);
    const int placed = GetParam().levelNumber - 5;
    // A saved 25 would give 20 keys, but the table has 15 slots, so the count is capped; a saved 5
    // gives none.
    EXPECT_EQ(KeysShown(), std::min(placed, 15));
    engine::GameObject& chain = *Named<engine::Renderer>("Chain");
    auto leafOf = [](LevelDoor* door) { return testing::FindByName({&door->gameObject()}, "DoorLeaf"); };
    // Taken before the touch, while the leaves are still shut, and stored in door order, so door 6
    // is at index 0 and door 20 at index 14.
    std::vector<engine::Vec3> shut;
    for (LevelDoor* door : AllDoors()) shut.push_back(leafOf(door)->transform().forward());
    Table().ActivateKey();
    // The camera changes one second after the touch; the checks fall at 0.95 s and 1.05 s.
    Run(0.95f);
    EXPECT_FALSE(Shown(Named<engine::VirtualCamera>("FinishCamera")));
    Run(0.1f);
    EXPECT_TRUE(Shown(Named<engine::VirtualCamera>("FinishCamera")));
    EXPECT_EQ(KeysShown(), std::min(placed + 1, 15));
    // The doors swing one by one from 0.7 s after the camera, 0.15 s apart; the chain drops after the last.
    Run(0.7f + 14 * 0.15f);
    // Fifteen doors have fourteen gaps, so the last one starts at 1 + 0.7 + 2.1 = 3.8 s. This
    // check falls at 3.85 s and the next at 4.05 s.
    EXPECT_TRUE(chain.activeSelf());
    Run(0.2f);
    EXPECT_FALSE(chain.activeSelf());
    // Gives the door that started last the time to finish its swing before the angles are
    // measured.
    Run(1.0f);
    for (LevelDoor* door : AllDoors()) {
        const engine::Vec3 shutForward = shut[static_cast<size_t>(door->Number() - 6)];
        EXPECT_TRUE(Shown(testing::FindByName({&door->gameObject()}, "Ghost"))) << door->Number();
        EXPECT_FALSE(Usable(door)) << "opened for show, not for use";
        // The dot product of two unit vectors is the cosine of the angle between them: about
        // -0.087 at 95 degrees, against 1 for a leaf that has not moved. It is the same for a
        // swing to either side.
        EXPECT_NEAR(engine::Vec3::Dot(leafOf(door)->transform().forward(), shutForward),
                    std::cos(95.0f * 3.14159265f / 180.0f), 0.02f)
            << "door " << door->Number() << " swung open";
    }
    EXPECT_TRUE(Joystick().activeSelf());
    EXPECT_FALSE(Prefs::HasKey(PREFS_ENDLESS_MODE));
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), "Lobby") << "the end sequence stores no level";

    // Called directly with the player's collider, so the case doesn't depend on a path from the
    // table to the final door.
    Find<FinishGameDoor>()->OnTriggerEnter(*Find<CharacterInteract>()->GetComponent<engine::Collider>());
    EXPECT_TRUE(Prefs::HasKey(PREFS_ENDLESS_MODE));
    EXPECT_TRUE(Shown(Named<engine::Image>("FinishGameUI")));
    Run(0.55f);
    EXPECT_TRUE(Shown(&Find<Character>()->gameObject()));
    Run(0.1f);
    EXPECT_FALSE(Shown(&Find<Character>()->gameObject()));

    Named<engine::Button>("EndlessMode")->GetComponent<engine::Button>()->onClick.Raise();
    // The button only requests the drawn level; this step loads it and lets its name reach the
    // store.
    engine.Step(testing::kFrame);
    const int drawn = ParseNamberLevel(engine.ActiveSceneName());
    const bool built = std::ranges::count(engine.BuildList(), engine.ActiveSceneName()) > 0;
    EXPECT_TRUE(built && drawn >= 3 && drawn <= 20) << engine.ActiveSceneName() << ": a built level of 3..20";
    EXPECT_EQ(Prefs::GetString(PREFS_RESUME_SCENE), engine.ActiveSceneName());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

INSTANTIATE_TEST_SUITE_P(FinishNumbers, LobbyEndTest,
                         ::testing::Values(EndCase{"AllTwentyLevels", 20, 20},
                                           EndCase{"FinishAtFive", 5, 5},
                                           EndCase{"PastTheLastDoor", 20, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// The end sequence is reachable: every door level up to the finish number is built.
TEST_F(LobbyTest, EveryLevelUpToTheShippedFinishNumberIsBuilt) {
    // UseContent is not called, so this is the build's own lobby with its own finish number.
    EnterLobby(5);
    EXPECT_EQ(Table().NumberFinishGame(), testing::ShippedFinishNumber());
    // Also keeps the loop below from being empty, in which case it would pass without looking at a
    // single level.
    ASSERT_GE(Table().NumberFinishGame(), 5);
    const auto& built = engine.BuildList();
    for (int level = 1; level <= Table().NumberFinishGame(); ++level)
        EXPECT_NE(std::find(built.begin(), built.end(), LevelSceneName(level)), built.end()) << level;
}

TEST_F(LobbyTest, ALobbyWithoutSavedProgressTakesTheFirstDoorAsCurrent) {
    UseContent(20);
    engine::Json lobby = engine::Content::ParseJson(
        engine::Content::ReadText(engine::Content::Path("Scenes/Lobby.json")), "Lobby");
    // Relies on the conductor being the first component of the first object in the lobby file;
    // reordering that file breaks this line. The debug flag lets the lobby run without saved
    // progress.
    lobby["objects"][0]["components"][0]["fields"]["_debug"] = true;
    std::ofstream(engine::Content::Path("Scenes/Lobby.json")) << lobby.dump();
    // Loaded directly, because EnterLobby would create the GameData object that this case has to
    // do without.
    engine.LoadScene("Lobby");
    engine.Step(testing::kFrame);
    EXPECT_EQ(KeysShown(), 0);
    ASSERT_NE(Doors().CurDoor(), nullptr);
    EXPECT_EQ(Doors().CurDoor()->Number(), 6);
    Table().ActivateKey();
    Run(2.5f);
    EXPECT_TRUE(Usable(Door(6)));
    EXPECT_TRUE(KeyShown(0));
}

struct DebuggerCase {
    const char* name;
    bool on;
};

class LobbyDebuggerTest : public LobbyTest, public ::testing::WithParamInterface<DebuggerCase> {};

TEST_P(LobbyDebuggerTest, TheMediationDebuggerOpensAfterTheLobbyInitialisesOnlyWhenSwitchedOn) {
    UseContent(20, GetParam().on);
    EnterLobby(5);
    EXPECT_EQ(log.Contains(LogLevel::Info, "Mediation debugger: kit"), GetParam().on);
    int debuggerLine = -1;
    int lobbyLine = -1;
    // Finds the first line of each kind; an index of -1 means that it was not logged.
    for (int i = 0; i < static_cast<int>(log.lines.size()); ++i) {
        if (debuggerLine < 0 && log.lines[static_cast<size_t>(i)].text.starts_with("Mediation debugger"))
            debuggerLine = i;
        if (lobbyLine < 0 && log.lines[static_cast<size_t>(i)].text == "Lobby started") lobbyLine = i;
    }
    ASSERT_GE(lobbyLine, 0);
    // With the debugger off its index stays at -1, which would pass as lying before the lobby's
    // line, so the order is compared only when it is on.
    if (GetParam().on) {
        EXPECT_LT(debuggerLine, lobbyLine) << "opened at the end of the lobby's initialisation";
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, LobbyDebuggerTest,
                         ::testing::Values(DebuggerCase{"On", true}, DebuggerCase{"Off", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
