// What a trigger does when a collider enters it, as the scene sets it: named
// operations of components (see ComponentActions), called in order. With
// `from` set, only colliders of that object and its children count.
//   {"type": "TriggerCalls", "fields": {"from": 7, "onEnter": [
//       {"target": 7, "component": "Scrimer", "action": "Pause"}]}}
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/Fields.h"

namespace engine {

class TriggerCalls final : public Component {
public:
    static void DeclareFields(Fields<TriggerCalls>& f) {
        f("from", &TriggerCalls::_from);
        f("onEnter", &TriggerCalls::_onEnter);
    }

    void OnTriggerEnter(Collider& other) override;

private:
    Handle<GameObject> _from;
    std::vector<ActionCall> _onEnter;
};

}  // namespace engine
