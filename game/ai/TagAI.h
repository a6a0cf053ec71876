// A kind of prey, as an asset without fields: content/Resources/AI/<name>.json.
// Tags are compared by identity; a name always gives the same asset.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Fields.h"

namespace game::AI {

class TagAI {
public:
    static void DeclareFields(engine::Fields<TagAI>&) {}
    // Null when there is no such asset (reported once).
    static std::shared_ptr<const TagAI> LoadAsset(std::string_view name);
};

}  // namespace game::AI
