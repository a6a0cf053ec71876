// The scene conductor: one per level and per lobby. On creation it works out
// the level number, remembers the scene for the next launch, initialises the
// scene's game components in a fixed order and wires the player's death and
// the exits to its lose and win flows. Buttons and other components call its
// skip, reload, lobby and random-level operations.
//
// Its listeners are tied to its lifetime: they drop out when the scene goes.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/FloatingJoystick.h"

namespace game {

class Character;
class CodeDoorUI;
class CodeUI;
class Curtain;
class GameUI;
class LoseUI;
class Onboarding;

class Game final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Game>& f);

    void Awake() override;
    void OnApplicationQuit() override;

    void Init();
    void FinishGood();
    void FinishBad();
    void DebugFinishGood();
    void DebugFinishBad();
    void SkipLevel();
    // The scene after this level; in endless mode a random level.
    void LoadLevel();
    void LoadRandomLevel();
    void GoToLobbi();
    void NextLevel();
    // The always-available reload: at once, without the curtain.
    void ReloadLevel();
    void ReloadScene();
    // Whole seconds of game time since the level started.
    int GetTimeLevel() const;
    void SetTargetFrameRate();
    void ApplyStartMoney();
    void SetGame();
    void SetCreative();

    int LevelNumber() const { return _levelNumber; }
    bool IsLobby() const { return _isLobby; }
    // The scene a win or a skip loads (after a random draw, the one drawn).
    const std::string& NextLevelScene() const { return _nextLevel; }

private:
    void InitLevel();
    void InitLobby();
    bool CheckDataInitialized();
    void SubscribeButtons();
    void InitComponents();
    // The keypad doors and their code notes.
    void InitCodes(Character& character, engine::Handle<CodeDoorUI> keypad, engine::Handle<CodeUI> codeUI);
    void StopPlayerInput();
    void StartReload();

    engine::Routine GoodFinishCoroutine();
    engine::Routine BadFinishCoroutine();
    engine::Routine ForceGoodFinishCoroutine();
    engine::Routine ReloadCO();

    bool _debug = false;
    int _levelNumber = 0;
    std::string _nextLevel;
    engine::Handle<engine::Button> _nextLevelButton;
    engine::Handle<engine::Button> _reloadLevelButton;
    int _targetFramerate = -1;
    int _startMoney = 0;
    float _delayGoodFinish = 1.0f;
    float _delayBadFinish = 1.0f;
    engine::Handle<Onboarding> _onboarding;
    engine::Handle<engine::GameObject> _cheats;
    bool _showMediationDebuggerInLobby = false;

    bool _isLobby = false;
    float _levelStartTime = 0.0f;
    bool _reloadListenerAdded = false;
    engine::Handle<engine::FloatingJoystick> _joystick;
    engine::Handle<LoseUI> _loseUI;
    engine::Handle<Curtain> _curtain;
    engine::Handle<GameUI> _gameUI;
};

}  // namespace game
