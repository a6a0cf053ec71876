// A finder by distance that was never finished: it cannot be started, so an
// enemy whose finder state holds one is left out.
#pragma once

#include "game/ai/FindEnemyTriggerBase.h"

namespace game::AI {

class DistanceTriggerBase final : public FindEnemyTriggerBase {
public:
    static void DeclareFields(engine::Fields<DistanceTriggerBase>& f) { f.Inherit<FindEnemyTriggerBase>(); }

    // Logs that the distance search does not exist and returns false.
    bool Init() override;
    // As the base one, but a "once" finder is not switched off by it.
    void CheckFindedTarget(engine::GameObject& object) override { ReportFound(object); }
};

}  // namespace game::AI
