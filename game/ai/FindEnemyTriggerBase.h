// The base of an enemy's finders: each reports the tagged objects it sees and
// loses. A finder reacts only while activated; a "once" finder switches itself
// off for good after its first report.
#pragma once

#include "game/ai/TagAIHolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"

namespace game::AI {

class FindEnemyTriggerBase : public engine::Component {
public:
    static void DeclareFields(engine::Fields<FindEnemyTriggerBase>& f);

    engine::Event<TagAIHolder*> onFinded;
    engine::Event<TagAIHolder*> onLose;

    // Reports `object` when it carries a TagAIHolder itself (one on a parent does not count).
    virtual void CheckLoseTarget(engine::GameObject& object);
    virtual void CheckFindedTarget(engine::GameObject& object);
    // False, with the reason logged, when the finder cannot work.
    virtual bool Init() = 0;

    bool Activated() const { return _activated; }

protected:
    // Raises onFinded when `object` carries a holder; whether it did.
    bool ReportFound(engine::GameObject& object);

    bool _activated = false;
    bool _once = false;
};

}  // namespace game::AI
