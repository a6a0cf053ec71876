// A two-sided lever: its sides take turns. At the start only the forward side
// can be touched; each side's finish makes the other one usable again.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class SimpleInteractItem;

class SwitcherIntearactItem final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<SwitcherIntearactItem>& f);

    // After the interactables' own Init, which finds their triggers.
    void Init();
    void ForwardFinished();
    void BackFinished();
    // Hands the turn to the other side by hand.
    void Switch();

private:
    engine::Handle<SimpleInteractItem> _forward;
    engine::Handle<SimpleInteractItem> _back;
    bool _switched = false;
};

}  // namespace game
