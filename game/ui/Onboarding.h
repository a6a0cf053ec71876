// The first-run tutorial: a hint to touch the screen, then a hand that shows
// the drag, each step waiting for the player to do it. Once through it is
// marked done and removed; the scene conductor arms it only while it has not
// been done, so a finished tutorial never shows again.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class Onboarding final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Onboarding>& f);

    void Init() { _armed = true; }
    // Starts the tutorial; does nothing unless the scene conductor armed it.
    void Activate();
    void Selected() { _selected = true; }
    void Moved() { _moved = true; }
    void DeleteOnboarding();

    bool IsArmed() const { return _armed; }

private:
    engine::Routine TutorialCO();

    engine::Handle<engine::GameObject> _UI;
    engine::Handle<engine::GameObject> _block1;
    engine::Handle<engine::GameObject> _block2;
    engine::Handle<engine::GameObject> _hand;
    engine::Vec3 _handFinalPos;

    bool _armed = false;
    bool _started = false;
    bool _selected = false;
    bool _moved = false;
};

}  // namespace game
