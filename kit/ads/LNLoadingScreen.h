// The loading screen: a progress bar while the kit starts (or for a fixed
// time), closed by whichever comes first of the kit's start, the app-open
// ad's display and its time limit; closing loads the next scene of the build
// or hides the screen, once.
#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"

namespace Lumeno::Core {

enum class LoadingEndAction { LoadNextScene, ClosePanel };
enum class LoadingProgressMode { LoadWithInit, LoadWithTime };

}  // namespace Lumeno::Core

template <>
struct engine::EnumNames<Lumeno::Core::LoadingEndAction> {
    static constexpr std::pair<std::string_view, Lumeno::Core::LoadingEndAction> values[] = {
        {"LoadNextScene", Lumeno::Core::LoadingEndAction::LoadNextScene},
        {"ClosePanel", Lumeno::Core::LoadingEndAction::ClosePanel},
    };
};

template <>
struct engine::EnumNames<Lumeno::Core::LoadingProgressMode> {
    static constexpr std::pair<std::string_view, Lumeno::Core::LoadingProgressMode> values[] = {
        {"LoadWithInit", Lumeno::Core::LoadingProgressMode::LoadWithInit},
        {"LoadWithTime", Lumeno::Core::LoadingProgressMode::LoadWithTime},
    };
};

namespace Lumeno::Core {

class LNLoadingScreen final : public engine::Component {
public:
    static void DeclareFields(engine::Fields<LNLoadingScreen>& f);

    void Awake() override;
    void Update() override;
    void OnDisable() override { Dispose(); }
    void OnDestroy() override { Dispose(); }

    void Close() { CloseLoadingScreen(); }
    // Runs once; later causes find it closed.
    void CloseLoadingScreen();
    void UpdateProgress();
    void Dispose();

    bool IsClosed() const { return _closed; }

private:
    engine::Routine CheckInitialization();

    engine::Handle<engine::Image> ProgressBar;
    LoadingEndAction ActionWhenLoaded = LoadingEndAction::LoadNextScene;
    float MaxLoadingTime = 10.0f;
    LoadingProgressMode ProgressMode = LoadingProgressMode::LoadWithInit;

    engine::RoutineHandle _timeout;
    engine::Subscription _appOpenDisplayed, _kitInitialized;
    bool _closed = false;
};

}  // namespace Lumeno::Core
