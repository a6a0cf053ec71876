/*
 * Loads one level scene from a list after a delay, provided saved progress exists; otherwise it
 * loads the boot scene. Start hands over to a routine that turns a 1-based level number, forced or
 * stored, into a 0-based list position.
 */
#include "game/flow/SwitchLevel.h"

#include <algorithm>

#include "game/flow/GameData.h"
#include "game/flow/LevelNames.h"
#include "game/flow/PrefsKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/storage/Prefs.h"

namespace game {

using engine::Log;
using engine::Prefs;

void SwitchLevel::DeclareFields(engine::Fields<SwitchLevel>& f) {
    f("_scenes", &SwitchLevel::_scenes);
    f("_delay", &SwitchLevel::_delay).Min(0).Unit("s");
    f("_forceLoad", &SwitchLevel::_forceLoad);
    f("_forceLoadLevel", &SwitchLevel::_forceLoadLevel);
}

void SwitchLevel::Start() {
    if (!GameData::Instance()) {
        Log::Info("SwitchLevel: no saved progress yet, going to the boot scene");
        engine().LoadScene(SCENE_BOOT);
        return;
    }
    StartRoutine(SelectAfterDelay());
}

engine::Routine SwitchLevel::SelectAfterDelay() {
    co_await engine::WaitSeconds(_delay);
    if (_scenes.empty()) {
        Log::Error("SwitchLevel: the scene list is empty, nothing to load");
        co_return;
    }
    // The forced level wins over the stored one; with nothing stored, level 1 is used.
    int level = _forceLoad ? _forceLoadLevel : Prefs::HasKey(PREFS_LEVEL_INDEX) ? Prefs::GetInt(PREFS_LEVEL_INDEX) : 1;
    // With 3 scenes, level 3 gives index 2, level 0 is raised to index 0, and level 4 gives index
    // 3, which takes the random branch.
    int index = std::max(level - 1, 0);
    const int count = static_cast<int>(_scenes.size());
    if (index >= count) {
        if (GameData* data = GameData::Instance()) data->SetLevelRandom(true);
        index = engine::Random::Range(0, count);
    }
    engine().LoadScene(_scenes[static_cast<size_t>(index)]);
}

// Takes a 1-based number: with 3 scenes, 1 to 3 pass.
bool SwitchLevel::IndexIsCorrect(int value) const { return value > 0 && value <= static_cast<int>(_scenes.size()); }

void SwitchLevel::ResetData() { Prefs::SetInt(PREFS_LEVEL_INDEX, 1); }

REGISTER_COMPONENT(SwitchLevel);

}  // namespace game
