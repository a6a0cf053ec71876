/*
 * Drives a progress bar and ends the loading phase exactly once. Awake starts a timer routine and
 * subscribes to the causes that may end it earlier; all of them meet in CloseLoadingScreen, where
 * the _closed flag lets only the first one act. Update only moves the bar, so a full bar does not
 * close the screen by itself.
 */
#include "kit/ads/LNLoadingScreen.h"

#include "kit/ads/LNMediation.h"
#include "kit/ads/LNMediationManager.h"
#include "kit/core/LNMain.h"
#include "kit/core/LumenoSDK.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Lumeno::Core {

namespace {
constexpr float kCheckStep = 0.2f;
}  // namespace

void LNLoadingScreen::DeclareFields(engine::Fields<LNLoadingScreen>& f) {
    f("ProgressBar", &LNLoadingScreen::ProgressBar);
    f("ActionWhenLoaded", &LNLoadingScreen::ActionWhenLoaded);
    f("MaxLoadingTime", &LNLoadingScreen::MaxLoadingTime).Min(0).Unit("s");
    f("ProgressMode", &LNLoadingScreen::ProgressMode);
}

void LNLoadingScreen::Awake() {
    _timeout = StartRoutine(CheckInitialization());
    _appOpenDisplayed = Mediation::LNMediation::Callbacks().OnAppOpenDisplayed.Subscribe(
        *this, [this](const Mediation::MediationAdInfo&) { Close(); });
    // In LoadWithTime mode the kit's start is not a cause for closing; the timer and the app-open
    // ad remain.
    if (ProgressMode == LoadingProgressMode::LoadWithInit)
        _kitInitialized =
            LumenoSDK::Callbacks().OnInitialized.Subscribe(*this, [this](bool) { CloseLoadingScreen(); });
}

void LNLoadingScreen::Update() {
    if (ProgressBar) UpdateProgress();
}

void LNLoadingScreen::UpdateProgress() {
    engine::Image* bar = ProgressBar.Get();
    if (!bar) return;
    if (ProgressMode == LoadingProgressMode::LoadWithTime) {
        // Adds this frame's share of the limit: a frame of 0.02 s with a limit of 10 s adds 0.002.
        bar->SetFillAmount(bar->fillAmount() + engine::Time::deltaTime() / MaxLoadingTime);
        return;
    }
    // The bar shows the finished share of the modules: with 5 in total and 2 still to initialize
    // it stands at 0.6.
    const LNMain& root = LNMain::Instance();
    // With no module to wait for the kit has nothing left to start.
    bar->SetFillAmount(root.TotalModules > 0.0f ? 1.0f - root.ChildrenToInitialize() / root.TotalModules
                                                : 1.0f);
}

// Single-precision sums: 10 s ends after 51 waits.
engine::Routine LNLoadingScreen::CheckInitialization() {
    float counter = 0.0f;
    while (!(counter > MaxLoadingTime)) {
        co_await engine::WaitSeconds(kCheckStep);
        // Counts nominal steps, not measured time, so waits that overrun lengthen the real limit.
        // A limit of 0 still takes one wait, as 0 is not greater than 0.
        counter += kCheckStep;
    }
    CloseLoadingScreen();
}

void LNLoadingScreen::CloseLoadingScreen() {
    if (_closed) return;
    // Set before acting, so a cause that arrives during the close also returns early.
    _closed = true;
    if (ActionWhenLoaded == LoadingEndAction::ClosePanel) {
        gameObject().SetActive(false);
        return;
    }
    const int next = engine().ActiveSceneBuildIndex() + 1;
    // With 3 scenes and the active index at 2, next is 3 and nothing is loaded; the screen still
    // counts as closed.
    if (next >= static_cast<int>(engine().BuildList().size())) {
        engine::Log::Error(
            "Loading screen: the active scene is the last of the build; there is no next scene to load");
        return;
    }
    engine().LoadScene(next);
}

void LNLoadingScreen::Dispose() {
    if (_timeout) {
        StopRoutine(_timeout);
        // Both OnDisable and OnDestroy come here; the cleared handle keeps the second call from
        // stopping the routine again.
        _timeout = {};
    }
    // Only hubs still there: a screen that goes with the engine must not create them again.
    if (auto* mediation = Mediation::LNMediationManager::Existing())
        mediation->Callbacks().OnAppOpenDisplayed.Unsubscribe(_appOpenDisplayed);
    if (auto* root = LNMain::Existing()) root->Callbacks().OnInitialized.Unsubscribe(_kitInitialized);
}

REGISTER_COMPONENT(LNLoadingScreen);

}  // namespace Lumeno::Core
