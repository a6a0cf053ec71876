/*
 * Runs the debug overlay: Awake hides it, starts the log console and waits for remote
 * configuration, whose arrival decides whether the overlay is shown. Start then creates the module
 * panels and connects the buttons that step through them. One index, _current, tracks the visible
 * panel, and ShowPanel is the one place that moves it.
 */
#include "kit/services/LNDebugConsoleBuilder.h"

#include "kit/core/ILNModuleServices.h"
#include "kit/core/LNDebugSettings.h"
#include "kit/core/ModuleCallbacks.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace Lumeno::Debug {

namespace {
// Accepts null, so callers can pass an unset handle's object without a check of their own.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void LNDebugConsoleBuilder::DeclareFields(engine::Fields<LNDebugConsoleBuilder>& f) {
    using B = LNDebugConsoleBuilder;
    f("container", &B::container);
    f("menuButtons", &B::menuButtons);
    f("moduleNameText", &B::moduleNameText);
    f("previousButton", &B::previousButton);
    f("nextButton", &B::nextButton);
    f("menus", &B::menus);
    f("spriteOpenIcon", &B::spriteOpenIcon);
    f("spriteCloseIcon", &B::spriteCloseIcon);
    f("uiToggleButton", &B::uiToggleButton);
    f("console", &B::console);
}

void LNDebugConsoleBuilder::Awake() {
    // The debug settings' value is the default, so release content (0) keeps the overlay off
    // unless remote configuration turns it on.
    Core::ModuleServices().AddDefaultValue(RC_DEBUG_MODE, Core::LNDebugSettings::settings().debugMode);
    SetShown(container.Get(), false);
    // Listening begins before the value of the debug mode is known, so the log already holds the
    // early lines if the overlay is shown later.
    if (console) console->Init();
    if (uiToggleButton) {
        _toggleImage = engine::Handle<engine::Image>(uiToggleButton->GetComponent<engine::Image>());
        uiToggleButton->onClick.Subscribe(*this, [this] { ToggleLogUI(); });
    }
    RemoteConfig::LNRemoteConfig::Callbacks().OnInitialized.Subscribe(
        *this, [this](bool success) { DisplayConsole(success); });
}

void LNDebugConsoleBuilder::Start() {
    if (previousButton) previousButton->onClick.Subscribe(*this, [this] { ShowPrevious(); });
    if (nextButton) nextButton->onClick.Subscribe(*this, [this] { ShowNext(); });
    // Panels go under menuButtons when it is set, otherwise directly under this component's own
    // object.
    engine::Transform* parent = menuButtons ? &menuButtons->transform() : &transform();
    for (const DebugElement& menu : menus) {
        // An entry without a template is skipped, so a position in _panels can differ from the
        // position in menus.
        if (menu.debugPanel.empty()) continue;
        engine::GameObject& panel = engine().Instantiate(menu.debugPanel, parent);
        _panels.push_back({menu.moduleName, engine::Handle<engine::GameObject>(&panel)});
        panel.SetActive(false);
    }
    // A step of 0 keeps the index at 0 and serves to show the first panel and its name, since the
    // panels were all created hidden.
    if (!_panels.empty()) ShowPanel(0);
}

// The success argument is ignored: the setting is read in the same way after a failed
// initialization.
void LNDebugConsoleBuilder::DisplayConsole(bool) {
    SetShown(container.Get(), RemoteConfig::LNRemoteConfig::GetBooleanValue(RC_DEBUG_MODE));
}

void LNDebugConsoleBuilder::ToggleLogUI() {
    // Flipped first, so the lines below work with the new state: the first press gives true, the
    // close icon and a visible log.
    _logOpen = !_logOpen;
    if (_toggleImage) _toggleImage->SetSprite(_logOpen ? spriteCloseIcon : spriteOpenIcon);
    if (console) {
        // The console's parent is switched, not the console itself. A console without a parent is
        // left as it is.
        if (engine::Transform* holder = console->transform().parent())
            SetShown(&holder->gameObject(), _logOpen);
    }
}

void LNDebugConsoleBuilder::ShowNext() {
    ShowPanel(1);
}

void LNDebugConsoleBuilder::ShowPrevious() {
    ShowPanel(-1);
}

// Hides the current panel and shows the one `step` places on, wrapping at both ends.
void LNDebugConsoleBuilder::ShowPanel(int step) {
    // Without panels the remainder below would divide by zero and the indexing would be out of
    // range.
    if (_panels.empty()) return;
    const int count = static_cast<int>(_panels.size());
    SetShown(_panels[_current].panel.Get(), false);
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again. With 3 panels, index 0 and step -1: -1 % 3 is -1, plus 3 is 2, and 2 % 3 is 2,
    // the last panel.
    _current = ((_current + step) % count + count) % count;
    if (moduleNameText) moduleNameText->SetText(_panels[_current].moduleName);
    SetShown(_panels[_current].panel.Get(), true);
}

REGISTER_COMPONENT(LNDebugConsoleBuilder);

}  // namespace Lumeno::Debug
