#include "game/ai/TagAI.h"

#include <string>

#include "platform/engine/Resources.h"

namespace game::AI {

std::shared_ptr<const TagAI> TagAI::LoadAsset(std::string_view name) {
    const TagAI* tag = engine::Resources::Load<TagAI>("AI/" + std::string(name));
    // The resource cache keeps the asset for the run; the pointer does not own it.
    return std::shared_ptr<const TagAI>(std::shared_ptr<const TagAI>(), tag);
}

}  // namespace game::AI
