// An older loader scene: picks the level scene to play from a list by the
// saved level index, or at random once the index has run past the list.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class SwitchLevel final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<SwitchLevel>& f);

    void Start() override;

    bool IndexIsCorrect(int value) const;
    void ResetData();

private:
    engine::Routine SelectAfterDelay();

    std::vector<std::string> _scenes;
    float _delay = 1.0f;
    bool _forceLoad = false;
    int _forceLoadLevel = 0;
};

}  // namespace game
