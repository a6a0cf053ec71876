// Puts the game's name from the main settings in place of the placeholder in
// the text element on its own object.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace Lumeno::Core {

class LNTMPProText final : public engine::Component {
public:
    static constexpr std::string_view GAME_NAME_PLACEHOLDER = "{GameName}";

    void Awake() override;
};

}  // namespace Lumeno::Core
