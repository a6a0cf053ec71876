// The boot scene's hand-over: after a short wait it loads the scene the player
// left off in, or the configured first scene on a first launch or when the
// saved scene is missing or fails to load.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace game {

class NextScene final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<NextScene>& f);

    void Start() override;

private:
    engine::Routine LoadAfterDelay();

    std::string _nextScene;
    engine::Handle<engine::GameObject> _recommended;
    float _delay = 4.0f;
};

}  // namespace game
