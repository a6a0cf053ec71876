/*
 * Loads the progress from the preference store once at start and keeps it in memory for the other
 * components. The first instance to wake becomes the shared one and outlives scene loads; a later
 * one logs an error and destroys itself. Setters change the field and the store together, so the
 * two agree without a separate save step.
 */
#include "game/flow/GameData.h"

#include "game/flow/LevelNames.h"
#include "game/flow/PrefsKeys.h"
#include "game/flow/SingletonMessages.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/storage/Prefs.h"

namespace game {

using engine::Log;
using engine::Prefs;

void GameData::DeclareFields(engine::Fields<GameData>& f) {
    f("_levelNumber", &GameData::_levelNumber);
    f("_levelCount", &GameData::_levelCount);
    f("_levelRandom", &GameData::_levelRandom);
    f("_ADActivated", &GameData::_ADActivated);
    f("_cheats", &GameData::_cheats);
}

void GameData::Awake() {
    if (!s_instance) {
        s_instance = *this;
        engine().DontDestroyOnLoad(gameObject());
    } else {
        Log::Error(std::string(SINGLETON_DUPLICATE_MESSAGE) + " (GameData)");
        // Destroys only this component; the object that carries it stays.
        engine().Destroy(*this);
    }
    // A duplicate reads the same store, so its run changes nothing the first one did not store.
    Init();
}

void GameData::OnDestroy() {
    // A duplicate is destroyed too, and without this check it would clear the handle to the first
    // instance.
    if (s_instance.Get() == this) s_instance.Reset();
}

void GameData::Init() {
    // With nothing stored, the level number starts at 1. The fields below keep their declared
    // values instead.
    _levelNumber = Prefs::HasKey(PREFS_LEVEL_NUMBER) ? Prefs::GetInt(PREFS_LEVEL_NUMBER) : 1;
    if (Prefs::HasKey(PREFS_LEVEL_COUNT)) _levelCount = Prefs::GetInt(PREFS_LEVEL_COUNT);
    if (Prefs::HasKey(PREFS_LEVEL_RANDOM)) _levelRandom = Prefs::GetInt(PREFS_LEVEL_RANDOM) != 0;
    if (Prefs::HasKey(PREFS_AD_ACTIVATED)) _ADActivated = Prefs::GetInt(PREFS_AD_ACTIVATED) != 0;
    Prefs::SetString(PREFS_BOOT_SCENE, SCENE_BOOT);
    Log::Info("GameData loaded: level " + std::to_string(_levelNumber));
}

void GameData::SetLevelNumber(int levelNumber) {
    _levelNumber = levelNumber;
    Prefs::SetInt(PREFS_LEVEL_NUMBER, _levelNumber);
}

// Goes through the setter so that the new number is stored too: 7 becomes 8 in both places.
void GameData::IncreaseLevelNumber() { SetLevelNumber(_levelNumber + 1); }

void GameData::SetLevelRandom(bool random) {
    _levelRandom = random;
    Prefs::SetInt(PREFS_LEVEL_RANDOM, random ? 1 : 0);
}

void GameData::ActivateAD() {
    _ADActivated = true;
    Prefs::SetInt(PREFS_AD_ACTIVATED, 1);
}

REGISTER_COMPONENT(GameData);

}  // namespace game
