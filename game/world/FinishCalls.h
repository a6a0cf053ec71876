// What a scene does each time an interactable finishes: named operations of
// components (see ComponentActions), called in order.
//   {"type": "FinishCalls", "fields": {"_interactItem": 40, "onFinished": [
//       {"target": 52, "component": "MovePath", "action": "Move"}]}}
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/Fields.h"

namespace game {

class InteractItemBase;

class FinishCalls final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<FinishCalls>& f);

    void Start() override;

private:
    void Finished();

    engine::Handle<InteractItemBase> _interactItem;
    std::vector<engine::ActionCall> _onFinished;
};

}  // namespace game
