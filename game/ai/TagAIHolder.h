// Marks its object as prey of the enemies that hunt its tag. It must sit on the
// very object whose collider or transform an enemy's finder sees.
#pragma once

#include <memory>

#include "game/ai/TagAI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class TagAIHolder final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<TagAIHolder>& f) { f("_tagAI", &TagAIHolder::_tagAI); }

    const AI::TagAI* TagAI() const { return _tagAI.get(); }
    void SetTagAI(std::shared_ptr<const AI::TagAI> tag) { _tagAI = std::move(tag); }

private:
    std::shared_ptr<const AI::TagAI> _tagAI;
};

}  // namespace game::AI
