// The player character's root: wires the character's parts to each other when
// the scene conductor starts the level, turns the health's death into its own
// onDie, and hands the parts out to the rest of the game.
#pragma once

#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/FloatingJoystick.h"

namespace game {

class AnimatedUI;
class CharacterClipPlayer;
class CharacterInventory;
class CharacterMove;
class CharacterTaskReceiver;
class Health;
class MessageUI;

class Character final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<Character>& f);

    // Raised once, when the character dies.
    engine::Event<> onDie;

    // Finds the parts in the character's hierarchy and wires them; then stands
    // the character at the start position (keeping its rotation).
    void Init(engine::Handle<engine::FloatingJoystick> joystick, engine::Handle<engine::GameObject> startPos,
              engine::Handle<MessageUI> messageUI = {}, engine::Handle<AnimatedUI> cutsceneUI = {});

    void Die();
    // A deadly touch: an empty health, and the pushed-down death unless the shield saved the character.
    void KilledPush();
    void Activate();
    void Deactivate();
    void ResetPos();
    // Back to life at the start; the body stays kinematic and this component disabled.
    void ResetState();

    game::CharacterMove* CharacterMove() const;
    game::CharacterInventory* CharacterInventory() const;
    game::CharacterTaskReceiver* CharacterTaskReceiver() const;

private:
    bool _debug = false;
    engine::Handle<engine::GameObject> _UI;

    engine::Handle<engine::GameObject> _startPos;
    engine::Handle<game::CharacterMove> _move;
    engine::Handle<game::Health> _health;
    engine::Handle<CharacterClipPlayer> _clipPlayer;
    engine::Handle<game::CharacterInventory> _inventory;
    engine::Handle<game::CharacterTaskReceiver> _taskReceiver;
    engine::Handle<engine::Rigidbody> _body;
};

}  // namespace game
