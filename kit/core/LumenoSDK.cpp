/*
 * Forwards each call to the LNMain instance and keeps no copy of its state, so callers read the
 * current value each time. The one exception is the ad removal event, which is held here.
 */
#include "kit/core/LumenoSDK.h"

#include "kit/core/LNMain.h"

namespace Lumeno::Core {

ModuleCallbacks& LumenoSDK::Callbacks() {
    return LNMain::Instance().Callbacks();
}
bool LumenoSDK::IsInitialized() {
    return LNMain::Instance().IsInitialized();
}
bool LumenoSDK::IsNoAds() {
    return LNMain::Instance().IsNoAd();
}
void LumenoSDK::RemoveAds() {
    LNMain::Instance().RemoveAds();
}
engine::Event<>& LumenoSDK::OnRemovingAds() {
    // Built on the first call and kept until the program ends. It is not part of the hub that
    // Callbacks returns, so emptying that hub leaves its subscribers in place.
    static engine::Event<> event;
    return event;
}
bool LumenoSDK::IsFirstConnection() {
    return LNMain::Instance().IsFirstConnection();
}
int LumenoSDK::DaysSinceFirstCo() {
    return LNMain::Instance().DaysSinceFirstConnection();
}
int LumenoSDK::DaysSinceLastCo() {
    return LNMain::Instance().DaysSinceLastConnection();
}
bool LumenoSDK::IsConnectedToInternet() {
    return LNMain::Instance().HasInternetConnection();
}

}  // namespace Lumeno::Core
