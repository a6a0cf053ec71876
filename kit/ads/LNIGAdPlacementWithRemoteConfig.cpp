/*
 * Turns one remote integer into the visible state of three placement objects. Awake applies the
 * value at once when remote configuration is already initialized, and otherwise waits for its
 * initialization event; both paths end in the same method, which logs the choice before it touches
 * the objects.
 */
#include "kit/ads/LNIGAdPlacementWithRemoteConfig.h"

#include "kit/ads/LNIGAdsManager.h"
#include "kit/services/LNRemoteConfig.h"
#include "kit/services/LNRemoteConfigManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::InGameAds {

void LNIGAdPlacementWithRemoteConfig::DeclareFields(engine::Fields<LNIGAdPlacementWithRemoteConfig>& f) {
    f("advertyPlacement", &LNIGAdPlacementWithRemoteConfig::advertyPlacement);
    f("anzuPlacement", &LNIGAdPlacementWithRemoteConfig::anzuPlacement);
    f("gadsmePlacement", &LNIGAdPlacementWithRemoteConfig::gadsmePlacement);
}

void LNIGAdPlacementWithRemoteConfig::Awake() {
    if (RemoteConfig::LNRemoteConfigManager::Instance().IsInitialized()) {
        DiplayPlacementAccordingToRemoteConf(true);
        return;
    }
    // Bound to this component, so the subscription ends with it.
    _remoteConfigReady =
        RemoteConfig::LNRemoteConfig::Callbacks().OnInitialized.Subscribe(*this, [this](bool success) {
            // Dropped before the switch, so a later initialization event does not change the
            // placements again.
            RemoteConfig::LNRemoteConfig::Callbacks().OnInitialized.Unsubscribe(_remoteConfigReady);
            DiplayPlacementAccordingToRemoteConf(success);
        });
}

void LNIGAdPlacementWithRemoteConfig::DiplayPlacementAccordingToRemoteConf(bool) {
    const int service = RemoteConfig::LNRemoteConfig::GetIntValue(LNIGAdsManager::RC_INGAMEADS);
    // A value outside 0 to 3 would index past the log lines, so it leaves the objects in the state
    // they already have.
    if (service < 0 || service > 3) return;
    static constexpr const char* kLines[] = {"No in-game ad placement", "Adverty placement shown",
                                             "Anzu placement shown", "Gadsme placement shown"};
    LNIGAdsManager::Instance().Log(kLines[service]);
    const engine::Handle<engine::GameObject>* placements[] = {&advertyPlacement, &anzuPlacement,
                                                              &gadsmePlacement};
    // Service numbers run one ahead of the array index: 2 matches i = 1, so the Anzu object is
    // activated and the other two are deactivated. With 0 nothing matches and all three are
    // hidden.
    for (int i = 0; i < 3; ++i) {
        if (service == i + 1) {
            Activate(*placements[i]);
        } else {
            Deactivate(*placements[i]);
        }
    }
}

void LNIGAdPlacementWithRemoteConfig::Activate(const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) o->SetActive(true);
}

void LNIGAdPlacementWithRemoteConfig::Deactivate(const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

REGISTER_COMPONENT(LNIGAdPlacementWithRemoteConfig);

}  // namespace Lumeno::InGameAds
