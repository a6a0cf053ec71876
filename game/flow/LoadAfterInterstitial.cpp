/*
 * Passes the switch on as the interstitial's continuation, or calls it directly when no manager
 * exists or ShowReady refuses.
 */
#include "game/flow/LoadAfterInterstitial.h"

#include "game/flow/InterstitialManager.h"

namespace game {

void LoadAfterInterstitial(std::function<void()> load) {
    if (auto* ads = InterstitialManager::Instance(); ads && ads->ShowReady()) {
        ads->ShowInterstitial(std::move(load));
    } else {
        load();
    }
}

}  // namespace game
