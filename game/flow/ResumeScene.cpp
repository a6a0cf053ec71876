/*
 * Holds one scene name from the request to the next finished load and saves it only if that load
 * brought the same scene.
 */
#include "game/flow/ResumeScene.h"

#include "game/flow/PrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Prefs.h"

namespace game {

void ResumeScene::RememberWhenLoaded(std::string scene) {
    engine::Engine::Current().System<ResumeScene>()._scene = std::move(scene);
}

void ResumeScene::OnSceneLoaded() {
    if (_scene && *_scene == engine::Engine::Current().ActiveSceneName())
        engine::Prefs::SetString(PREFS_RESUME_SCENE, *_scene);
    // Dropped on a mismatch too, so a later load cannot save an outdated name.
    _scene.reset();
}

}  // namespace game
