#include "kit/ads/AdsConsent.h"

#include "kit/services/LNRemoteConfig.h"

namespace Lumeno::Mediation {

// Until the kit carries its consent module, the step before it in the start
// chain (remote configuration) stands for it, and no consent is assumed.
Core::ModuleCallbacks& AdsConsent::Callbacks() {
    return RemoteConfig::LNRemoteConfig::Callbacks();
}

bool AdsConsent::HasFullConsent() {
    return false;
}

}  // namespace Lumeno::Mediation
