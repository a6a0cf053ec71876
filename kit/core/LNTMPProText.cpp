/*
 * Replaces every placeholder in the sibling text once, on waking; without a text or a game name it
 * changes nothing.
 */
#include "kit/core/LNTMPProText.h"

#include <string>

#include "kit/core/LNMainSettings.h"
#include "kit/core/SiblingText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace Lumeno::Core {

void LNTMPProText::Awake() {
    engine::Text* text = SiblingText(*this);
    if (!text) return;
    const std::string& gameName = LNMainSettings::settings().GameName;
    if (gameName.empty()) {
        engine::Log::Warning("The main settings have no GameName: the text keeps its placeholder");
        return;
    }
    std::string shown = text->text();
    // The search resumes behind the inserted name, so a name that itself contains the placeholder
    // can't loop forever. In "Play {GameName}!" with the name "Orbit", the match at 5 is replaced
    // and the next search starts at 10.
    for (auto at = shown.find(GAME_NAME_PLACEHOLDER); at != std::string::npos;
         at = shown.find(GAME_NAME_PLACEHOLDER, at + gameName.size())) {
        shown.replace(at, GAME_NAME_PLACEHOLDER.size(), gameName);
    }
    text->SetText(std::move(shown));
}

REGISTER_COMPONENT(LNTMPProText);

}  // namespace Lumeno::Core
