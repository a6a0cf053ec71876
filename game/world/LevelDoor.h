// A lobby door to one level. It stays shut until revealed (a cut-away to the
// door, its lamp, then back); walking through it drops the curtain and loads
// its level, after an interstitial when one is ready. The end sequence swings
// it open and shows its ghost without making it usable.
#pragma once

#include "game/world/DoorInteractItem.h"
#include "platform/ui/Text.h"

namespace game {

class Curtain;

class LevelDoor final : public DoorInteractItem {
public:
    static void DeclareFields(engine::Fields<LevelDoor>& f);

    // Numbers the door and shuts it until it is revealed.
    void Init(int number, engine::Handle<Curtain> curtain);
    void Activate();
    void StartOpenDoor(ITaskReceiver& taskReceiver) override;
    void ForcedOpen();
    void ActivateGhost();
    void LoadLevel();
    int Number() const { return _number; }

private:
    engine::Routine ActivateCO();
    engine::Routine SwitchCO();

    engine::Handle<engine::GameObject> _light;
    engine::Handle<engine::GameObject> _camera;
    engine::Handle<engine::GameObject> _ghost;
    float _delayCamera = 0.0f;
    float _delayLight = 1.0f;
    float _delayReturn = 0.5f;
    engine::Handle<engine::Text> _numberText;

    int _number = 0;
    engine::Handle<Curtain> _curtain;
};

}  // namespace game
