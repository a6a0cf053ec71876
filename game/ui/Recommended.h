// A message shown only the first time one is created after installation.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class Recommended final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Recommended>& f) { f("_message", &Recommended::_message); }

    void Awake() override;

private:
    engine::Handle<engine::GameObject> _message;
};

}  // namespace game
