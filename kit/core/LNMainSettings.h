// The kit's main settings: the game's name, the kit version and its keys.
#pragma once

#include <string>
#include <string_view>

#include "kit/core/LNModuleSettingsAbstract.h"

namespace Lumeno::Core {

class LNMainSettings final : public LNModuleSettingsAbstract<LNMainSettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/LNMainSettings";

    std::string GameName;
    // The publisher's key for its tracking endpoint. When it is empty, the key
    // sent instead is the MD5 digest of TokenKey. Never logged or shown.
    std::string ApiKey;
    // The 16-character key of the kit's tokens and unique ids. Never logged or shown.
    std::string TokenKey;

    static void DeclareFields(engine::Fields<LNMainSettings>& f);
};

}  // namespace Lumeno::Core
