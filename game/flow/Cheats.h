// The debug panel of a level: clear the saved data, reload, pick a level to
// load, raise the saved level number. Time stands still while it is open, and
// the panel is kept across scene loads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace game {

class Cheats final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Cheats>& f);

    void Start() override;

    void SwitchState();
    void ClearData();
    void ResetLevel();
    void LoadLevel();
    void RiseLevel();
    void LocationChanged(std::string_view text);
    void AddMoney(int) {}
    void AddRes(int) {}
    // The active scene's level number; the argument is not read.
    int ParseNamberLevel(std::string_view text) const;

    int SelectedLocation() const { return _selectedLocation; }

private:
    engine::Handle<engine::GameObject> _content;
    engine::Handle<engine::Text> _levelNumberText;
    engine::Handle<engine::GameObject> _MainButton;
    engine::Handle<engine::InputField> _locationField;
    std::vector<std::string> _scenes;
    int _selectedLocation = 1;
};

}  // namespace game
