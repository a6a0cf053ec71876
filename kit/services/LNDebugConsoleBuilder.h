// The debug overlay: a toggle for the log view and a row of module panels
// stepped through with previous and next. It stays hidden unless remote
// configuration's "DebugMode" is on; its log view collects lines either way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/services/DebugElement.h"
#include "kit/services/LNDebugConsole.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Lumeno::Debug {

class LNDebugConsoleBuilder final : public engine::Component {
public:
    static constexpr int ExecutionOrder = -39;
    static constexpr std::string_view RC_DEBUG_MODE = "DebugMode";

    engine::Handle<engine::GameObject> container;
    engine::Handle<engine::GameObject> menuButtons;
    engine::Handle<engine::Text> moduleNameText;
    engine::Handle<engine::Button> previousButton;
    engine::Handle<engine::Button> nextButton;
    std::vector<DebugElement> menus;
    std::string spriteOpenIcon;
    std::string spriteCloseIcon;
    engine::Handle<engine::Button> uiToggleButton;
    engine::Handle<LNDebugConsole> console;

    void Awake() override;
    void Start() override;

    bool IsLogOpen() const { return _logOpen; }
    // The panels made from `menus`, in order, with the module each serves.
    struct CreatedPanel {
        std::string moduleName;
        engine::Handle<engine::GameObject> panel;
    };
    const std::vector<CreatedPanel>& Panels() const { return _panels; }

    static void DeclareFields(engine::Fields<LNDebugConsoleBuilder>& f);

private:
    void ToggleLogUI();
    void ShowPrevious();
    void ShowNext();
    void DisplayConsole(bool success);
    void ShowPanel(int step);

    std::vector<CreatedPanel> _panels;
    int _current = 0;
    engine::Handle<engine::Image> _toggleImage;
    bool _logOpen = false;
};

}  // namespace Lumeno::Debug
