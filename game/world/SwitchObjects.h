// Shows and hides scene objects each time an interactable finishes.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class InteractItemBase;

class SwitchObjects final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<SwitchObjects>& f);

    void Start() override;
    void Finished();

private:
    engine::Handle<InteractItemBase> _interactItem;
    std::vector<engine::Handle<engine::GameObject>> _forActivate;
    std::vector<engine::Handle<engine::GameObject>> _forDeactivate;
};

}  // namespace game
