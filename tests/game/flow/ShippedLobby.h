// What the shipped lobby scene says about the road: the level number whose
// completion starts the end sequence (the key table's finish number).
#pragma once

#include <string>

#include "platform/engine/Content.h"

namespace game::testing {

inline int ShippedFinishNumber() {
    const engine::Json lobby = engine::Content::ParseJson(
        engine::Content::ReadText(engine::Content::Path("Scenes/Lobby.json")), "Lobby");
    for (const auto& object : lobby["objects"])
        for (const auto& component : object.value("components", engine::Json::array()))
            if (component["type"] == "TableKeys") return component["fields"]["_numberFinishGame"].get<int>();
    return 0;
}

}  // namespace game::testing
