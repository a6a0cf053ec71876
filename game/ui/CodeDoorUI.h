// The keypad pop-up, one per level and shared by its keypad doors. Digit
// buttons fill the cells left to right; the pop-up closes applied as soon as
// the typed digits equal the code it was shown with, and four digits without
// a match clear the entry and show the error line for a second. A skip-code
// reward applies it too; the close button closes it unapplied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class CodeDoorUI final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<CodeDoorUI>& f);

    // Raised whenever the pop-up closes, applied or not.
    engine::Event<> onHide;

    void Init();
    // Opens on a clear entry for `needCode`; the entry is not applied until it matches again.
    void Show(std::string needCode);
    void AddNumber(int number);
    void ResetCodeInstant();
    // The error: the entry cleared and the error line shown for a second.
    void ResetCode();
    void Apply();
    void Hide();

    bool Applied() const { return _applied; }
    bool IsShown() const;

private:
    engine::Routine ResetCO();
    void ClearEntry();

    std::vector<engine::Handle<engine::Button>> _buttonsNumbers;
    engine::Handle<engine::Button> _buttonReset;
    engine::Handle<engine::Button> _buttonHide;
    std::vector<engine::Handle<engine::Text>> _codeText;
    engine::Handle<engine::Text> _errorText;
    engine::Handle<engine::GameObject> _content;
    bool _applied = false;

    std::vector<std::int32_t> _enteredDigits;
    std::string _needCode;
    std::size_t _cellIndex = 0;
    std::string _enteredCode;
    engine::RoutineHandle _errorRoutine;
};

}  // namespace game
