#include "game/flow/NextScene.h"

#include <filesystem>

#include "game/flow/ExtensionMethods.h"
#include "game/flow/PrefsKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneFile.h"
#include "platform/storage/Prefs.h"

namespace game {

using engine::Prefs;

void NextScene::DeclareFields(engine::Fields<NextScene>& f) {
    f("_nextScene", &NextScene::_nextScene);
    f("_recommended", &NextScene::_recommended);
    f("_delay", &NextScene::_delay).Min(0).Unit("s");
}

void NextScene::Start() {
    ExtensionMethods::Activate(_recommended);
    StartRoutine(LoadAfterDelay());
}

engine::Routine NextScene::LoadAfterDelay() {
    co_await engine::WaitSeconds(_delay);
    if (Prefs::HasKey(PREFS_RESUME_SCENE)) {
        const std::string saved = Prefs::GetString(PREFS_RESUME_SCENE);
        // A name saved by another build may name a scene this one lacks; the boot screen would stay for ever.
        if (std::filesystem::exists(engine::SceneFile::ScenePath(saved))) {
            engine().LoadScene(saved);
            // A scene that loads takes this one, and this routine, away; a failed load leaves both here.
            co_await engine::NextFrame();
            engine::Log::Warning("The saved scene '" + saved + "' failed to load; loading '" + _nextScene +
                                 "'");
        } else {
            engine::Log::Warning("The saved scene '" + saved + "' is not in this build; loading '" +
                                 _nextScene + "'");
        }
    }
    engine().LoadScene(_nextScene);
}

REGISTER_COMPONENT(NextScene);

}  // namespace game
