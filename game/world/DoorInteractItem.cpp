/*
 * Opens a door from its pipeline's action moment. Init subscribes OpenDoor to that moment, and
 * StartOpenDoor disables the trigger and starts the pipeline. OpenDoor then starts OpenDoorCO,
 * which clears the blockers, swings the leaves and plays the sound before its only wait.
 */
#include "game/world/DoorInteractItem.h"

#include "game/audio/SoundService.h"
#include "game/world/DoorLeaves.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace game {

namespace {
// The opening routine lasts this share of the swing.
constexpr float kOpenWaitShare = 0.7f;
}  // namespace

void DoorInteractItem::DeclareFields(engine::Fields<DoorInteractItem>& f) {
    f.Inherit<InteractItemBase>();
    f("_doors", &DoorInteractItem::_doors);
    f("_openRotates", &DoorInteractItem::_openRotates);
    f("_colliders", &DoorInteractItem::_colliders);
    f("_durationOpen", &DoorInteractItem::_durationOpen).Min(0).Unit("s");
}

void DoorInteractItem::Init() {
    InteractItemBase::Init();
    if (auto* pipeline = Pipeline()) pipeline->onActionBegin.Subscribe(this, &DoorInteractItem::OpenDoor);
}

void DoorInteractItem::StartOpenDoor(ITaskReceiver& taskReceiver) {
    DisableTrigger();
    ActivatePipeline(taskReceiver);
}

void DoorInteractItem::OpenDoor() {
    engine::Log::Info("Door '" + gameObject().name() + "' opens");
    // OpenDoorCO is virtual, so a derived door can change the sequence and still be started from
    // here.
    StartRoutine(OpenDoorCO());
}

engine::Routine DoorInteractItem::OpenDoorCO() {
    SwitchBlockersOff();
    SwingLeavesOpen();
    PlayDoorSound();
    // The routine ends before the leaves come to rest: with an open duration of 2 s it waits 1.4
    // s, leaving about 0.6 s of the swing.
    co_await engine::WaitSeconds(kOpenWaitShare * _durationOpen);
}

void DoorInteractItem::SwitchBlockersOff() {
    for (const auto& blocker : _colliders)
        if (auto* collider = blocker.Get()) collider->SetEnabled(false);
}

void DoorInteractItem::SwingLeavesOpen() {
    // The qualifier selects the free function; without it, lookup would stop at this method of the
    // same name, which takes no arguments, and the call would not compile.
    game::SwingLeavesOpen(_doors, _openRotates, _durationOpen, gameObject().name());
}

void DoorInteractItem::PlayDoorSound() {
    if (SoundService* sound = SoundService::Instance()) sound->PlayEffect(SoundId::Door);
}

REGISTER_COMPONENT(SimpleDoor);
REGISTER_COMPONENT(Closet);
REGISTER_COMPONENT(CardDoor);
REGISTER_COMPONENT(KeyDoor);
REGISTER_COMPONENT(DoorInteractItem);

}  // namespace game
