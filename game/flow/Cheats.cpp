/*
 * Drives a debug panel that outlives its scene, with its buttons reaching the methods as
 * registered actions. SwitchState ties the panel, the main button and the time scale together, and
 * the methods that load a scene call it first, expecting the panel to be open. The location typed
 * into the input field is remembered until LoadLevel turns it into a scene.
 */
#include "game/flow/Cheats.h"

#include <algorithm>
#include <charconv>

#include "game/flow/ExtensionMethods.h"
#include "game/flow/GameData.h"
#include "game/flow/LevelNames.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/storage/Prefs.h"

namespace game {

namespace em = ExtensionMethods;

void Cheats::DeclareFields(engine::Fields<Cheats>& f) {
    f("_content", &Cheats::_content);
    f("_levelNumberText", &Cheats::_levelNumberText);
    f("_MainButton", &Cheats::_MainButton);
    f("_locationField", &Cheats::_locationField);
    f("_scenes", &Cheats::_scenes);
}

void Cheats::Start() {
    em::Activate(_content);
    em::Deactivate(_content);
    // Only the panel is kept: it leaves the level's hierarchy first, so the level still unloads.
    transform().SetParent(nullptr);
    engine().DontDestroyOnLoad(gameObject());
    _selectedLocation = 1;
    if (_locationField)
        _locationField->onValueChanged.Subscribe(*this,
                                                 [this](const std::string& text) { LocationChanged(text); });
}

void Cheats::SwitchState() {
    // The old state is read once and drives all three changes: an open panel closes, the main
    // button returns and time runs at 1; a closed one does the reverse.
    const bool wasShown = _content && _content->activeSelf();
    if (_content) _content->SetActive(!wasShown);
    if (_MainButton) _MainButton->SetActive(wasShown);
    engine::Time::SetTimeScale(wasShown ? 1.0f : 0.0f);
}

void Cheats::ClearData() {
    engine::Prefs::DeleteAll();
    // Initialised after the wipe and not before it, so that it cannot pick up the deleted values.
    if (GameData* data = GameData::Instance()) data->Init();
    SwitchState();
    engine().LoadScene(SCENE_BOOT);
}

void Cheats::ResetLevel() {
    // Closing the panel also sets the time scale back to 1; otherwise the reloaded level would
    // start frozen.
    SwitchState();
    engine().LoadScene(engine().ActiveSceneName());
}

void Cheats::LocationChanged(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int. An empty field, 12a or an overflowing
    // value leaves the previous choice in place.
    if (error == std::errc() && end == text.data() + text.size()) _selectedLocation = value;
}

void Cheats::LoadLevel() {
    // With no scenes listed the panel stays open and time stays stopped.
    if (_scenes.empty()) return;
    // A location below 1 names no scene: it loads the first one.
    _selectedLocation = std::max(_selectedLocation - 1, 0);
    int index = _selectedLocation;
    const int count = static_cast<int>(_scenes.size());
    // With five scenes, location 3 gives index 2, while location 9 gives index 8, beyond the list,
    // and a random scene is loaded instead.
    if (index >= count) index = engine::Random::Range(0, count);
    SwitchState();
    engine().LoadScene(_scenes[static_cast<std::size_t>(index)]);
}

void Cheats::RiseLevel() {
    GameData* data = GameData::Instance();
    if (!data) return;
    data->IncreaseLevelNumber();
    if (_levelNumberText) _levelNumberText->SetText(std::to_string(data->LevelNumber()));
}

int Cheats::ParseNamberLevel(std::string_view) const {
    // The game:: prefix picks the free function; without it the name would find this member, which
    // would call itself endlessly.
    return game::ParseNamberLevel(engine().ActiveSceneName());
}

REGISTER_COMPONENT(Cheats);
REGISTER_ACTION(Cheats, SwitchState);
REGISTER_ACTION(Cheats, ClearData);
REGISTER_ACTION(Cheats, ResetLevel);
REGISTER_ACTION(Cheats, LoadLevel);
REGISTER_ACTION(Cheats, RiseLevel);

}  // namespace game
