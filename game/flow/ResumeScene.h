// The scene the next launch resumes in. A scene becomes it only once its load
// has finished, so that a level file that fails to load never becomes the
// place the boot scene sends the player back to.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/EngineSystem.h"

namespace game {

class ResumeScene final : public engine::EngineSystem {
public:
    // Saves `scene` as the resume scene when the load under way, or else the next one, finishes with it.
    static void RememberWhenLoaded(std::string scene);

    void OnSceneLoaded() override;

private:
    std::optional<std::string> _scene;
};

}  // namespace game
