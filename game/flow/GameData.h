// The saved progress, held for the whole run. Lives in the boot scene and
// survives scene loads; every setter writes through to the preference store.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class GameData final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<GameData>& f);

    // The one live instance, or null.
    static GameData* Instance() { return s_instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void SetLevelNumber(int levelNumber);
    void IncreaseLevelNumber();
    void SetLevelRandom(bool random);
    void ActivateAD();

    int LevelNumber() const { return _levelNumber; }
    int LevelCount() const { return _levelCount; }
    bool LevelRandom() const { return _levelRandom; }
    bool ADActivated() const { return _ADActivated; }
    bool Cheats() const { return _cheats; }

private:
    // Reads empty once the instance is gone or its engine has ended.
    static inline engine::Handle<GameData> s_instance;

    int _levelNumber = 0;
    int _levelCount = 0;
    bool _levelRandom = false;
    bool _ADActivated = false;
    bool _cheats = false;
};

}  // namespace game
