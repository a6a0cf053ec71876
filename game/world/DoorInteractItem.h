// A door: at its pipeline's action moment the blockers switch off and the
// leaves swing to their open angles; the door stays in the scene, open.
#pragma once

#include <vector>

#include "game/world/InteractItemBase.h"

namespace game {

class DoorInteractItem : public InteractItemBase {
public:
    static void DeclareFields(engine::Fields<DoorInteractItem>& f);

    void Init() override;
    // The door's own start: the trigger off and the pipeline on; the blocking collider is left alone.
    virtual void StartOpenDoor(ITaskReceiver& taskReceiver);
    virtual void OpenDoor();

protected:
    bool KeepsObjectWhenFinished() const override { return true; }
    virtual engine::Routine OpenDoorCO();
    // The leaves to their open angles over the open duration (a leaf without an angle stays shut);
    // the blockers are left alone.
    void SwingLeavesOpen();
    void SwitchBlockersOff();
    void PlayDoorSound();
    const std::vector<engine::Handle<engine::GameObject>>& Leaves() const { return _doors; }
    float DurationOpen() const { return _durationOpen; }

private:
    std::vector<engine::Handle<engine::GameObject>> _doors;
    std::vector<engine::Vec3> _openRotates;
    std::vector<engine::Handle<engine::Collider>> _colliders;
    float _durationOpen = 0.0f;
};

class SimpleDoor final : public InteractVariant<SimpleDoor, DoorInteractItem> {};
class Closet final : public InteractVariant<Closet, DoorInteractItem> {};
class CardDoor final : public InteractVariant<CardDoor, DoorInteractItem> {};

// Marks the door a key opens; it has no behaviour.
class KeyDoor final : public engine::Component {};

}  // namespace game
