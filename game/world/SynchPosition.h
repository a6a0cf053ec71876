// Keeps its object at the offset from a target it had when it was created,
// optionally only horizontally.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class SynchPosition final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<SynchPosition>& f);

    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::GameObject> _target;
    bool _resetParentOnStart = false;
    bool _ignoreHeight = false;
    engine::Vec3 _offset;
};

}  // namespace game
