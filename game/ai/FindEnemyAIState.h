// The enemy finder: the parallel state that gathers what the finders on its
// object and its children report and, while activated and without a target,
// takes the first holder of a hunted tag as its target and reports it.
#pragma once

#include <memory>
#include <vector>

#include "game/ai/AIParallelStateBase.h"
#include "game/ai/FindEnemyTriggerBase.h"
#include "game/ai/TagAI.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class FindEnemyAIState final : public AIParallelStateBase {
public:
    static void DeclareFields(engine::Fields<FindEnemyAIState>& f);

    engine::Event<engine::GameObject*> onFinded;

    // Starts every finder on its object and its active children and listens to them; false
    // when one of them cannot start.
    bool Init(AIBrain& brain) override;
    // Also forgets the target.
    void Deactivate() override;
    void TargetFinded(TagAIHolder* holder);

    engine::GameObject* Target() const { return _target.Get(); }

    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<const TagAI>> _tags;
    engine::Handle<engine::GameObject> _target;
    // Detach every finder to the scene root at Init, so that it stays where it stands.
    bool _resetTriggesrParentOnStart = false;
    // Kept to the end: finders detached to the root are no longer among the children.
    std::vector<engine::Handle<FindEnemyTriggerBase>> _triggers;
};

}  // namespace game::AI
