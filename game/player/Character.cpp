/*
 * Wires the player's parts to each other and carries the character through death and revival. Init
 * looks the parts up, keeps the handles needed later and passes them into the other parts' Init. A
 * death comes from Health through its onDie into Die, which sets the pose, stops the body and then
 * raises the character's own onDie. A part that is not found is skipped, and only a missing Health
 * is logged here.
 */
#include "game/player/Character.h"

#include "game/flow/ExtensionMethods.h"
#include "game/player/CharacterClipPlayer.h"
#include "game/player/CharacterForcedMove.h"
#include "game/player/CharacterInteract.h"
#include "game/player/CharacterInventory.h"
#include "game/player/CharacterMove.h"
#include "game/player/CharacterPush.h"
#include "game/player/CharacterTaskReceiver.h"
#include "game/player/CheckEnemy.h"
#include "game/player/Health.h"
#include "game/player/Jump.h"
#include "game/ui/AnimatedUI.h"
#include "game/ui/MessageUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

namespace {
constexpr float kKillDamage = 1'000'000.0f;
}

void Character::DeclareFields(engine::Fields<Character>& f) {
    f("_debug", &Character::_debug);
    f("_UI", &Character::_UI);
}

// Meant to run once per character: it registers clip events and subscribes to the health's death,
// and neither is undone here.
void Character::Init(engine::Handle<engine::FloatingJoystick> joystick,
                     engine::Handle<engine::GameObject> startPos, engine::Handle<MessageUI> messageUI,
                     engine::Handle<AnimatedUI> cutsceneUI) {
    _startPos = startPos;
    engine::GameObject& root = gameObject();
    auto* interact = root.GetComponentInChildren<CharacterInteract>(true);
    engine::Handle<CheckEnemy> checkEnemy(root.GetComponentInChildren<CheckEnemy>(true));
    engine::Handle<engine::ClipPlayer> bodyClips(root.GetComponentInChildren<engine::ClipPlayer>(true));
    _body = root.GetComponent<engine::Rigidbody>();

    // Set up before the parts that receive it, so its action events are in place before they can
    // ask for a clip.
    _clipPlayer = root.GetComponent<CharacterClipPlayer>();
    if (auto* clips = _clipPlayer.Get()) clips->Init();

    engine::Handle<CharacterForcedMove> forcedMove(root.GetComponent<CharacterForcedMove>());
    if (auto* forced = forcedMove.Get()) forced->Init(_clipPlayer, _body);

    _inventory = root.GetComponent<game::CharacterInventory>();
    if (auto* inventory = _inventory.Get()) inventory->LoadData();

    engine::Handle<game::Jump> jump(root.GetComponentInChildren<game::Jump>(true));
    if (auto* j = jump.Get()) j->Init(bodyClips);

    _health = root.GetComponentInChildren<game::Health>(true);
    if (auto* health = _health.Get()) health->Init(bodyClips);

    _move = root.GetComponent<game::CharacterMove>();
    if (auto* move = _move.Get()) move->Init(joystick, _health, _clipPlayer, checkEnemy);

    engine::Handle<CharacterPush> push(root.GetComponentInChildren<CharacterPush>(true));
    if (auto* p = push.Get()) p->Init(_move, joystick, bodyClips, _health);

    _taskReceiver = root.GetComponentInChildren<game::CharacterTaskReceiver>(true);
    if (auto* receiver = _taskReceiver.Get())
        receiver->Init(_move, jump, _clipPlayer, forcedMove, joystick, cutsceneUI, _body);

    // Comes after the other parts because it takes the receiver and push handles found above.
    if (interact) interact->Init(*this, _taskReceiver, messageUI, push);
    if (auto* health = _health.Get()) {
        // This subscription is what leads from an emptied health to Die; without a Health, damage
        // has no route to the character's onDie.
        health->onDie.Subscribe(this, &Character::Die);
    } else {
        engine::Log::Error("Character '" + root.name() + "' has no Health in its hierarchy");
    }
    ResetPos();
}

// This getter and the two below return null before Init or when the part was not found, so callers
// must check the result.
game::CharacterMove* Character::CharacterMove() const {
    return _move.Get();
}
game::CharacterInventory* Character::CharacterInventory() const {
    return _inventory.Get();
}
game::CharacterTaskReceiver* Character::CharacterTaskReceiver() const {
    return _taskReceiver.Get();
}

// Listeners of onDie run with the death pose set, the body kinematic and the UI hidden, but while
// this component is still enabled.
void Character::Die() {
    if (auto* clips = _clipPlayer.Get()) clips->SetDie();
    if (auto* body = _body.Get()) body->SetKinematic(true);
    ExtensionMethods::Deactivate(_UI);
    onDie.Raise();
    SetEnabled(false);
}

// The damage goes first because the pose depends on its outcome. If Damaged leads to Die within
// the same call, the ordinary death clip has already been chosen and SetPushed replaces it.
void Character::KilledPush() {
    auto* health = _health.Get();
    if (!health) return;
    health->Damaged(kKillDamage);
    // A shield that took the hit leaves a living character, who must not lie in the death pose.
    if (health->IsDie())
        if (auto* clips = _clipPlayer.Get()) clips->SetPushed();
}

void Character::Activate() {
    if (auto* move = _move.Get()) move->Activate();
}

void Character::Deactivate() {
    if (auto* move = _move.Get()) move->Deactivate();
}

void Character::ResetPos() {
    // Without a start object the character stays where it is.
    if (auto* start = _startPos.Get()) transform().SetPosition(start->transform().position());
}

void Character::ResetState() {
    ExtensionMethods::Activate(_UI);
    ResetPos();
    // Clears the dead flag, which would otherwise make the clip player ignore every speed the
    // movement reports.
    if (auto* clips = _clipPlayer.Get()) clips->ResetState();
    if (auto* health = _health.Get()) health->Resurrection();
}

REGISTER_COMPONENT(Character);

}  // namespace game
