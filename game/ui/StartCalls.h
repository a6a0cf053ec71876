// What a scene does as it starts: named operations of components (see
// ComponentActions), called in order at this object's first frame.
//   {"type": "StartCalls", "fields": {"onStart": [
//       {"target": 7, "component": "Onboarding", "action": "Activate"}]}}
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/Fields.h"

namespace game {

class StartCalls final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<StartCalls>& f) { f("onStart", &StartCalls::_onStart); }

    void Start() override;

private:
    std::vector<engine::ActionCall> _onStart;
};

}  // namespace game
