/*
 * Awake registers the two remote defaults, subscribes to the GDPR hub, hides the popup and wires
 * the buttons. The hub's completion event then leads to ActivatePopup, which compares versions and
 * decides what to show. Both remote values are read at each use and not stored here, so a changed
 * value takes effect at the next check.
 */
#include "kit/services/LNUpdatePopup.h"

#include <string>

#include "kit/core/VersionComparer.h"
#include "kit/services/AppstoreHandler.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/device/Application.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Core {

using RemoteConfig::LNRemoteConfig;

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// An unassigned button gives null, which SetShown skips.
engine::GameObject* ObjectOf(const engine::Handle<engine::Button>& button) {
    return button ? &button->gameObject() : nullptr;
}

}  // namespace

void LNUpdatePopup::DeclareFields(engine::Fields<LNUpdatePopup>& f) {
    f("popUp", &LNUpdatePopup::popUp);
    f("UpdateAppButton", &LNUpdatePopup::UpdateAppButton);
    f("CloseButton", &LNUpdatePopup::CloseButton);
}

void LNUpdatePopup::Awake() {
    // The default is the running version itself, so unless another value replaces it the
    // comparison finds equal versions and the popup stays hidden.
    LNRemoteConfig::AddDefaultValue(RC_VERSION_TO_BE_UPDATED, engine::Application::Info().version);
    LNRemoteConfig::AddDefaultValue(RC_CLOSABLE, 1);
    Consent::LNAuthorizationTracking::GDPRCallbacks().OnInitialized.Subscribe(
        *this, [this](bool success) { ActivatePopup(success); });
    SetShown(popUp.Get(), false);
    SetShown(ObjectOf(CloseButton), false);
    if (auto* button = UpdateAppButton.Get()) button->onClick.Subscribe(*this, [this] { GoToStore(); });
    if (auto* button = CloseButton.Get()) button->onClick.Subscribe(*this, [this] { Close(); });
}

// Equal versions count as up to date. With the application at 1.2.0 and 1.3.0 configured, the
// second is greater and this returns false.
bool LNUpdatePopup::IsAppUpToDate() const {
    return VersionComparer::CompareVersions(engine::Application::Info().version,
                                            LNRemoteConfig::GetStringValue(RC_VERSION_TO_BE_UPDATED)) !=
           VersionOrder::SecondIsGreater;
}

bool LNUpdatePopup::IsShown() const {
    const engine::GameObject* shown = popUp.Get();
    return shown && shown->activeSelf();
}

bool LNUpdatePopup::IsClosable() {
    return LNRemoteConfig::GetBooleanValue(RC_CLOSABLE);
}

// The flag is ignored, so a GDPR initialization that reports failure shows the popup too. The
// IsShown test keeps a repeated call from sending the event again for an open popup.
void LNUpdatePopup::ActivatePopup(bool) {
    if (IsAppUpToDate() || IsShown()) return;
    SetShown(popUp.Get(), true);
    SetShown(ObjectOf(CloseButton), IsClosable());
    Analytics::LNAnalytics::NewDesignEvent(std::string(EVENT_SHOWN), 0.0f);
}

void LNUpdatePopup::GoToStore() {
    AppstoreHandler::Instance().openAppInStore();
    // A popup that may not be closed stays up behind the store.
    if (IsClosable()) Close();
}

void LNUpdatePopup::Close() {
    SetShown(popUp.Get(), false);
}

REGISTER_COMPONENT(LNUpdatePopup);

}  // namespace Lumeno::Core
