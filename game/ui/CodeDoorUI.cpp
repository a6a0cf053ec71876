/*
 * Collects digits from the keypad buttons and compares the entry with the wanted code after each
 * one. A match, or Apply, sets _applied and closes the pop-up; a full entry without a match goes
 * to ResetCode, whose routine shows the error line for a while. Init connects the buttons, and
 * Show must set the code before digits are typed. Callers learn of the closing through onHide and
 * then ask Applied().
 */
#include "game/ui/CodeDoorUI.h"

#include "game/flow/ExtensionMethods.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

namespace em = ExtensionMethods;

namespace {
constexpr std::size_t kDigitsPerTry = 4;
constexpr float kErrorSeconds = 1.0f;
}  // namespace

void CodeDoorUI::DeclareFields(engine::Fields<CodeDoorUI>& f) {
    f("_buttonsNumbers", &CodeDoorUI::_buttonsNumbers);
    f("_buttonReset", &CodeDoorUI::_buttonReset);
    f("_buttonHide", &CodeDoorUI::_buttonHide);
    f("_codeText", &CodeDoorUI::_codeText);
    f("_errorText", &CodeDoorUI::_errorText);
    f("_content", &CodeDoorUI::_content);
    f("_applied", &CodeDoorUI::_applied);
}

void CodeDoorUI::Init() {
    // A button's place in the list is the digit it types, so the first one has to be the 0 key.
    for (std::size_t i = 0; i < _buttonsNumbers.size(); ++i)
        if (auto* button = _buttonsNumbers[i].Get())
            button->onClick.Subscribe(*this, [this, digit = static_cast<int>(i)] { AddNumber(digit); });
    if (auto* button = _buttonReset.Get()) button->onClick.Subscribe(this, &CodeDoorUI::ResetCodeInstant);
    if (auto* button = _buttonHide.Get()) button->onClick.Subscribe(this, &CodeDoorUI::Hide);
}

void CodeDoorUI::Show(std::string needCode) {
    ResetCodeInstant();
    // Each showing asks anew: a door solved before does not make this one applied.
    _applied = false;
    _needCode = std::move(needCode);
    em::Activate(_content);
}

void CodeDoorUI::AddNumber(int number) {
    auto* error = _errorText.Get();
    // Typing during the error ends it early, so its wait cannot run on into the new entry.
    if (error && error->gameObject().activeSelf()) ResetCodeInstant();
    const std::string digit = std::to_string(number);
    // A digit without a cell is not displayed but still counts in the entry.
    if (_cellIndex < _codeText.size())
        if (auto* cell = _codeText[_cellIndex].Get()) cell->SetText(digit);
    _enteredCode += digit;
    ++_cellIndex;
    // Compared before the length check, so a right fourth digit closes the pop-up instead of
    // raising the error. The code "12" matches at its second digit; one longer than four digits
    // cannot match.
    if (_enteredCode == _needCode) {
        // Set before Hide, which raises onHide, so that listeners already read the result.
        _applied = true;
        Hide();
        return;
    }
    _enteredDigits.push_back(number);
    if (_enteredDigits.size() == kDigitsPerTry) ResetCode();
}

void CodeDoorUI::ResetCodeInstant() {
    StopRoutine(_errorRoutine);
    ClearEntry();
    em::Deactivate(_errorText);
}

void CodeDoorUI::ResetCode() {
    // An earlier wait left running would hide the new error line too soon.
    StopRoutine(_errorRoutine);
    _errorRoutine = StartRoutine(ResetCO());
}

engine::Routine CodeDoorUI::ResetCO() {
    ClearEntry();
    em::Activate(_errorText);
    co_await engine::WaitSeconds(kErrorSeconds);
    em::Deactivate(_errorText);
}

void CodeDoorUI::ClearEntry() {
    for (const auto& handle : _codeText)
        if (auto* cell = handle.Get()) cell->SetText("");
    _enteredCode.clear();
    _cellIndex = 0;
    _enteredDigits.clear();
}

void CodeDoorUI::Apply() {
    _applied = true;
    Hide();
}

void CodeDoorUI::Hide() {
    em::Deactivate(_content);
    onHide.Raise();
}

bool CodeDoorUI::IsShown() const {
    auto* content = _content.Get();
    return content && content->activeSelf();
}

REGISTER_COMPONENT(CodeDoorUI);

}  // namespace game
