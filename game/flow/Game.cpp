/*
 * Runs one scene from load to exit. Awake leads through Init to the level or lobby setup, which
 * stops early and goes to the boot scene when there is no GameData and _debug is off.
 * InitComponents then finds the scene's objects by type and hands them the popups, curtain and
 * joystick it looked up beforehand. From there events drive it: an exit's onFinish starts the win
 * routine and the character's onDie the lose routine. Both stop the input and report to Analytics;
 * the win then saves progress before the next scene is chosen, while the lose waits for a reload.
 */
#include "game/flow/Game.h"

#include <algorithm>
#include <vector>

#include "game/ai/Enemy.h"
#include "game/audio/SoundService.h"
#include "game/flow/Analytics.h"
#include "game/flow/BuyCrossReward.h"
#include "game/flow/DoorsManager.h"
#include "game/flow/ExtensionMethods.h"
#include "game/flow/FinishLevel.h"
#include "game/flow/GameData.h"
#include "game/flow/LevelNames.h"
#include "game/flow/LoadAfterInterstitial.h"
#include "game/flow/PrefsKeys.h"
#include "game/flow/ResumeScene.h"
#include "game/flow/SkipCodeReward.h"
#include "game/flow/SkipLevelReward.h"
#include "game/flow/StartLevel.h"
#include "game/flow/TableKeys.h"
#include "game/player/Character.h"
#include "game/player/Health.h"
#include "game/ui/AnimatedUI.h"
#include "game/ui/CodeDoorUI.h"
#include "game/ui/CodeUI.h"
#include "game/ui/LevelMarkers.h"
#include "game/ui/MessageUI.h"
#include "game/ui/NoteUI.h"
#include "game/ui/Onboarding.h"
#include "game/world/Code.h"
#include "game/world/CodeDoor.h"
#include "game/world/EnemyMoveForward.h"
#include "game/world/InteractItemBase.h"
#include "game/world/Key.h"
#include "game/world/Kid.h"
#include "game/world/Note.h"
#include "game/world/SwitcherIntearactItem.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "platform/device/Application.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/motion/Tweens.h"
#include "platform/storage/Prefs.h"

namespace game {

using engine::Engine;
using engine::Log;
using engine::Prefs;
namespace em = ExtensionMethods;

namespace {
constexpr float kGoodFinishWait = 0.55f;
constexpr float kReloadStepWait = 0.5f;
// Random levels are drawn from this range, both ends included.
constexpr int kFirstRandomLevel = 3;
constexpr int kLastRandomLevel = 20;
}  // namespace

void Game::DeclareFields(engine::Fields<Game>& f) {
    f("_debug", &Game::_debug);
    f("_levelNumber", &Game::_levelNumber);
    f("_nextLevel", &Game::_nextLevel);
    f("_nextLevelButton", &Game::_nextLevelButton);
    f("_reloadLevelButton", &Game::_reloadLevelButton);
    f("_targetFramerate", &Game::_targetFramerate);
    f("_startMoney", &Game::_startMoney);
    // Both delays go straight into WaitSeconds, hence the lower bound of 0.
    f("_delayGoodFinish", &Game::_delayGoodFinish).Min(0).Unit("s");
    f("_delayBadFinish", &Game::_delayBadFinish).Min(0).Unit("s");
    f("_onboarding", &Game::_onboarding);
    f("_cheats", &Game::_cheats);
    f("_showMediationDebuggerInLobby", &Game::_showMediationDebuggerInLobby);
}

void Game::Awake() {
    Init();
}

void Game::Init() {
    const std::string& scene = engine().ActiveSceneName();
    _isLobby = scene == SCENE_LOBBY;
    // The scene name decides the number, so a value set through the declared field is overwritten
    // here.
    _levelNumber = ParseNamberLevel(scene);
    // This has to come before the setup below, which may leave for the boot scene at once; the
    // boot scene needs the request to find its way back.
    ResumeScene::RememberWhenLoaded(scene);
    if (Analytics* analytics = Analytics::Instance()) analytics->RaiseLevelStart(_levelNumber);
    if (_isLobby) {
        InitLobby();
    } else {
        InitLevel();
    }
}

void Game::InitLevel() {
    if (!CheckDataInitialized()) return;
    // Zero point for GetTimeLevel. It is taken only once the data check has passed, so a detour
    // through the boot scene does not count as play time.
    _levelStartTime = engine::Time::time();
    SetTargetFrameRate();
    SubscribeButtons();
    InitComponents();
    Log::Info("Level " + std::to_string(_levelNumber) + " started");
}

void Game::InitLobby() {
    if (!CheckDataInitialized()) return;
    SetTargetFrameRate();
    InitComponents();
    if (_showMediationDebuggerInLobby) clientkits::AdNetworkKit::Get().ShowMediationDebugger();
    Log::Info("Lobby started");
}

bool Game::CheckDataInitialized() {
    // With _debug set a level runs without GameData, which is why the finish flows check the
    // instance for null before saving.
    if (_debug || GameData::Instance()) return true;
    const std::string& scene = engine().ActiveSceneName();
    // Init has already asked for this scene to be saved as the one to resume.
    Log::Info("No saved progress loaded: going to the boot scene, which brings '" + scene + "' back");
    engine().LoadScene(SCENE_BOOT);
    return false;
}

void Game::SubscribeButtons() {
    if (auto* button = _nextLevelButton.Get()) button->onClick.Subscribe(this, &Game::GoToLobbi);
    // The argument true includes inactive objects, so a reload button that starts hidden is found
    // and wired as well. The marker type only locates the object; the Button must sit on that same
    // object.
    auto* marker = engine().FindObjectOfType<Reload>(true);
    if (auto* button = marker ? marker->GetComponent<engine::Button>() : nullptr) {
        button->onClick.Subscribe(this, &Game::ReloadLevel);
    } else {
        Log::Error("Level '" + engine().ActiveSceneName() + "' has no reload button");
    }
}

void Game::InitComponents() {
    Engine& world = engine();
    // In debug mode the cheats object is left as the scene has it, whatever the saved data says.
    if (GameData* data = GameData::Instance(); !_debug && data && data->Cheats()) em::Activate(_cheats);

    _curtain = world.FindObjectOfType<Curtain>(true);
    _gameUI = world.FindObjectOfType<GameUI>(true);
    auto* start = world.FindObjectOfType<StartLevel>();
    _loseUI = world.FindObjectOfType<LoseUI>(true);
    _joystick = world.FindObjectOfType<engine::FloatingJoystick>(true);
    engine::Handle<MessageUI> messageUI(world.FindObjectOfType<MessageUI>(true));
    engine::Handle<AnimatedUI> cutsceneUI(world.FindObjectOfType<AnimatedUI>(true));

    // The overlay and the popups are initialised before the character, doors and notes that
    // receive their handles. Each lookup may find nothing; the handle is then empty and the step
    // is skipped.
    if (auto* overlay = cutsceneUI.Get()) overlay->Init();
    engine::Handle<CodeDoorUI> keypad(world.FindObjectOfType<CodeDoorUI>(true));
    if (auto* popup = keypad.Get()) popup->Init();
    engine::Handle<CodeUI> codeUI(world.FindObjectOfType<CodeUI>(true));
    if (auto* popup = codeUI.Get()) popup->Init();
    engine::Handle<KeyUI> keyUI(world.FindObjectOfType<KeyUI>(true));
    if (auto* notePopup = world.FindObjectOfType<NoteUI>(true)) notePopup->Init();
    for (Key* key : world.FindObjectsOfType<Key>(true)) key->SetKeyUI(keyUI);
    for (Note* note : world.FindObjectsOfType<Note>(true)) note->Init();
    for (Kid* kid : world.FindObjectsOfType<Kid>()) kid->Init();
    for (EnemyMoveForward* figure : world.FindObjectsOfType<EnemyMoveForward>()) figure->Init();

    auto* character = world.FindObjectOfType<Character>(true);
    if (character) {
        character->Init(_joystick, em::ObjectOf(start), messageUI, cutsceneUI);
        // From here a death leads to the lose flow. A scene without a character logs nothing and
        // simply has no such trigger.
        character->onDie.Subscribe(this, &Game::FinishBad);
        if (auto* health = character->gameObject().GetComponentInChildren<Health>(true))
            health->SetCrossReward(world.FindObjectOfType<BuyCrossReward>(true));
    }

    // Active notes are interactables too, so they are initialised a second time here.
    for (InteractItemBase* item : world.FindObjectsOfType<InteractItemBase>(true)) {
        // The whole parent chain counts: an item that is itself active under an inactive parent
        // takes the deferred path.
        if (item->gameObject().activeInHierarchy()) {
            item->Init();
        } else {
            item->InitWhenEnabled();
        }
    }
    // InitCodes needs a real character because it takes one by reference. Without one, the keypad
    // doors and code notes stay uninitialised.
    if (character) InitCodes(*character, keypad, codeUI);

    for (SwitcherIntearactItem* lever : world.FindObjectsOfType<SwitcherIntearactItem>()) lever->Init();

    // An enemy whose content is bad logs it and stays out; the level goes on.
    for (AI::Enemy* enemy : world.FindObjectsOfType<AI::Enemy>()) enemy->Init();

    for (FinishLevel* exit : world.FindObjectsOfType<FinishLevel>()) {
        exit->Init(_curtain);
        // Every exit in the scene leads to the same win flow, so a level may have several.
        exit->onFinish.Subscribe(this, &Game::FinishGood);
    }

    for (RewardBase* reward : world.FindObjectsOfType<RewardBase>(true)) reward->Init();
    for (SkipLevelReward* skip : world.FindObjectsOfType<SkipLevelReward>(true)) skip->SetGame(this);
    for (SkipCodeReward* skip : world.FindObjectsOfType<SkipCodeReward>(true)) skip->SetCodeDoorUI(keypad);

    // Only the presence of the key counts, not its value: once it is stored, the onboarding is no
    // longer started in any scene.
    if (auto* onboarding = _onboarding.Get(); onboarding && !Prefs::HasKey(PREFS_ONBOARDING_DONE))
        onboarding->Init();

    // The doors are numbered before the key table reads them.
    if (!_isLobby) return;
    engine::Handle<DoorsManager> doors(world.FindObjectOfType<DoorsManager>());
    if (auto* manager = doors.Get()) manager->Init(_curtain);
    if (auto* table = world.FindObjectOfType<TableKeys>()) table->Init(doors, keyUI, _joystick);
}

void Game::InitCodes(Character& character, engine::Handle<CodeDoorUI> keypad, engine::Handle<CodeUI> codeUI) {
    Engine& world = engine();
    // All doors come first, in a loop of their own, so that a note may refer to any door
    // regardless of the order in which the scene lists them.
    for (CodeDoor* door : world.FindObjectsOfType<CodeDoor>()) door->Init(keypad, character, codeUI);
    // A code note shows the code of its door, built just above.
    for (Code* note : world.FindObjectsOfType<Code>()) {
        if (CodeDoor* door = note->Door()) {
            note->Init(door->Number(), codeUI, character);
        } else {
            Log::Error("Code note '" + note->gameObject().name() + "' names no keypad door ('_codeDoor')");
        }
    }
}

void Game::FinishGood() {
    StartRoutine(GoodFinishCoroutine());
}
void Game::FinishBad() {
    StartRoutine(BadFinishCoroutine());
}
void Game::DebugFinishGood() {
    StartRoutine(ForceGoodFinishCoroutine());
}
void Game::DebugFinishBad() {
    StartRoutine(BadFinishCoroutine());
}

// Shared by the win and lose flows. KillAll stops every running tween, not just the player's, so a
// tween that must be seen has to start after this call. The joystick is reset while it is still
// active and hidden afterwards.
void Game::StopPlayerInput() {
    engine::Tweens::KillAll();
    if (auto* joystick = _joystick.Get()) {
        joystick->Reset();
        em::Deactivate(joystick);
    }
}

engine::Routine Game::GoodFinishCoroutine() {
    co_await engine::WaitSeconds(kGoodFinishWait);
    StopPlayerInput();
    // The opening wait is part of the reported time: a level started at 12.0 s whose exit is
    // touched at 40.0 s reports at 40.55 s, and 28.55 is cut to 28.
    if (Analytics* analytics = Analytics::Instance())
        analytics->RaiseLevelFinish(_levelNumber, GetTimeLevel(), Analytics::RESULT_WIN);
    // Stores this scene's own number as the last completed one, so winning level 7 saves 7. It has
    // to happen before LoadLevel, since the next scene reads the saved progress.
    if (GameData* data = GameData::Instance()) data->SetLevelNumber(_levelNumber);
    // No interstitial ever follows the very first win.
    if (!Prefs::HasKey(PREFS_FIRST_WIN)) {
        // The key is written before the load, so the next win takes the other branch, even after a
        // restart.
        Prefs::SetInt(PREFS_FIRST_WIN, 1);
        LoadLevel();
    } else {
        // The callback may run after this scene has gone. The handle then reads empty and nothing
        // is loaded, where a captured raw pointer would dangle.
        LoadAfterInterstitial([game = engine::Handle<Game>(this)] {
            if (Game* live = game.Get()) live->LoadLevel();
        });
    }
    co_await engine::WaitSeconds(_delayGoodFinish);
}

// Input stops and the fail is reported straight away; the lose screen follows after
// _delayBadFinish, which is therefore not in the reported time. The reload listener is attached
// before that wait, so it is in place when the screen appears.
engine::Routine Game::BadFinishCoroutine() {
    StopPlayerInput();
    // Once per scene: a second lose flow must not reload twice.
    if (auto* button = _reloadLevelButton.Get(); button && !_reloadListenerAdded) {
        button->onClick.Subscribe(this, &Game::StartReload);
        _reloadListenerAdded = true;
    }
    if (Analytics* analytics = Analytics::Instance())
        analytics->RaiseLevelReset(_levelNumber, GetTimeLevel(), Analytics::RESULT_FAIL);
    co_await engine::WaitSeconds(_delayBadFinish);
    if (auto* lose = _loseUI.Get()) lose->Activate();
    em::Deactivate(_gameUI);
    if (SoundService* sound = SoundService::Instance()) sound->PlayEffect(SoundId::Lose);
}

// Unlike the real win flow it adds one to the saved number instead of storing this scene's, and it
// loads no scene: progress moves on while the level stays open.
engine::Routine Game::ForceGoodFinishCoroutine() {
    engine::Tweens::KillAll();
    if (Analytics* analytics = Analytics::Instance())
        analytics->RaiseLevelFinish(_levelNumber, GetTimeLevel(), Analytics::RESULT_WIN);
    if (GameData* data = GameData::Instance()) data->IncreaseLevelNumber();
    co_await engine::WaitSeconds(_delayGoodFinish);
}

void Game::StartReload() {
    StartRoutine(ReloadCO());
}

// The slow reload behind the lose screen: the curtain appears 0.5 s after the screen is hidden and
// the scene loads 0.5 s later, 1 s in all. The second wait gives the curtain time to be seen
// before the load.
engine::Routine Game::ReloadCO() {
    em::Deactivate(_loseUI);
    co_await engine::WaitSeconds(kReloadStepWait);
    em::Activate(_curtain);
    co_await engine::WaitSeconds(kReloadStepWait);
    ReloadScene();
}

// Counts as a win for both analytics and saved progress, but without the waits, the input stop or
// the interstitial of GoodFinishCoroutine.
void Game::SkipLevel() {
    if (Analytics* analytics = Analytics::Instance())
        analytics->RaiseLevelFinish(_levelNumber, GetTimeLevel(), Analytics::RESULT_WIN);
    if (GameData* data = GameData::Instance()) data->SetLevelNumber(_levelNumber);
    LoadLevel();
}

void Game::LoadLevel() {
    // Endless mode is on as soon as its key exists, whatever value it holds. _nextLevel is then
    // not used as set in the scene but replaced by the draw.
    if (Prefs::HasKey(PREFS_ENDLESS_MODE)) {
        LoadRandomLevel();
        return;
    }
    ResumeScene::RememberWhenLoaded(_nextLevel);
    engine().LoadScene(_nextLevel);
}

void Game::LoadRandomLevel() {
    // Only levels this build holds are drawn, so a draw never lands on a missing scene.
    std::vector<std::string> built;
    // Tests 18 names, levels 3 to 20. A build that holds only 3, 5 and 8 of them yields a list of
    // three, each equally likely.
    for (int level = kFirstRandomLevel; level <= kLastRandomLevel; ++level)
        if (std::ranges::count(engine().BuildList(), LevelSceneName(level)) > 0)
            built.push_back(LevelSceneName(level));
    // Points into the list above, or is null when that list is empty, so the name is copied into
    // _nextLevel before the list goes out of scope.
    const std::string* drawn = em::RandomItem(built);
    if (!drawn) {
        Log::Error("No random level to load: the build holds none of levels " +
                   std::to_string(kFirstRandomLevel) + " to " + std::to_string(kLastRandomLevel));
        return;
    }
    _nextLevel = *drawn;
    ResumeScene::RememberWhenLoaded(_nextLevel);
    engine().LoadScene(_nextLevel);
}

void Game::GoToLobbi() {
    engine().LoadScene(SCENE_LOBBY);
}

// Advances a stored index of its own, separate from GameData's level number, and returns to the
// lobby. With no index stored it starts at 2; a stored 4 becomes 5.
void Game::NextLevel() {
    int index = Prefs::HasKey(PREFS_LEVEL_INDEX) ? Prefs::GetInt(PREFS_LEVEL_INDEX) + 1 : 2;
    Prefs::SetInt(PREFS_LEVEL_INDEX, index);
    engine().LoadScene(SCENE_LOBBY);
}

// Giving up on a level is reported as a fail, with the time so far, before the scene goes.
// ReloadCO calls ReloadScene directly instead, because the lose flow has already sent that report.
void Game::ReloadLevel() {
    if (Analytics* analytics = Analytics::Instance())
        analytics->RaiseLevelReset(_levelNumber, GetTimeLevel(), Analytics::RESULT_FAIL);
    ReloadScene();
}

// Reports the unfinished level with its own result; no progress is saved here.
void Game::OnApplicationQuit() {
    if (Analytics* analytics = Analytics::Instance())
        analytics->RaiseLevelFinish(_levelNumber, GetTimeLevel(), Analytics::RESULT_QUIT);
}

void Game::ReloadScene() {
    engine().LoadScene(engine().ActiveSceneName());
}

int Game::GetTimeLevel() const {
    // The cast drops the fraction: 59.9 s is reported as 59.
    return static_cast<int>(engine::Time::time() - _levelStartTime);
}

void Game::SetTargetFrameRate() {
    // Zero or less, including the default -1, leaves the frame rate as it is.
    if (_targetFramerate > 0) engine::Application::SetTargetFrameRate(_targetFramerate);
}

void Game::ApplyStartMoney() {}

// Only stores the mode; nothing in the running scene changes. SetCreative writes the other value
// to the same key, so the last call wins.
void Game::SetGame() {
    Prefs::SetString(PREFS_GAME_MODE, GAME_MODE_GAME);
}

void Game::SetCreative() {
    Prefs::SetString(PREFS_GAME_MODE, GAME_MODE_CREATIVE);
}

REGISTER_COMPONENT(Game);
REGISTER_ACTION(Game, DebugFinishGood);
REGISTER_ACTION(Game, DebugFinishBad);
REGISTER_ACTION(Game, SetGame);
REGISTER_ACTION(Game, SetCreative);

}  // namespace game
