/*
 * Drives the mediation facade from the debug overlay and holds no state between actions. Show and
 * hide requests go through LNMediation, with the debug placements marking the ads shown from here,
 * while the debugger and the start check go straight to the ad network's client kit.
 */
#include "kit/ads/LNApplovinMaxExample.h"

#include <string>

#include "kit/ads/LNMediation.h"
#include "kit/core/LNLogger.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "platform/engine/ComponentActions.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace Lumeno::Debug {

using Mediation::LNMediation;

void LNApplovinMaxExample::ShowBanner() {
    LNMediation::ShowBanner(std::string(BANNER_PLACEMENT));
}

void LNApplovinMaxExample::HideBanner() {
    LNMediation::HideBanner();
}

void LNApplovinMaxExample::ShowInterstitial() {
    LNMediation::ShowInterstitial(std::string(INTERSTITIAL_PLACEMENT));
}

// The first argument is left empty, so this panel handles no outcome of the ad.
void LNApplovinMaxExample::ShowRewarded() {
    LNMediation::ShowRewarded({}, std::string(REWARDED_PLACEMENT));
}

void LNApplovinMaxExample::ShowMaxDebugger() {
    clientkits::AdNetworkKit::Get().ShowMediationDebugger();
}

// The start and end lines frame the four checks in the log. Each check reads the state once, at
// the moment of the call, so running the action again later can give another result.
void LNApplovinMaxExample::ShowFullDiagnostic() {
    engine::Log::Info("Ad network diagnostic: start");
    Core::LNLogger::AssertionLog(clientkits::AdNetworkKit::Get().IsInitialized(),
                                 "Ad network kit initialised");
    Core::LNLogger::AssertionLog(LNMediation::IsInterstitialReady(), "Interstitial ready");
    Core::LNLogger::AssertionLog(LNMediation::IsRewardedReady(), "Rewarded ad ready");
    Core::LNLogger::AssertionLog(LNMediation::IsBannerReady(), "Banner ready");
    engine::Log::Info("Ad network diagnostic: end");
}

REGISTER_COMPONENT(LNApplovinMaxExample);
REGISTER_ACTION(LNApplovinMaxExample, ShowBanner);
REGISTER_ACTION(LNApplovinMaxExample, HideBanner);
REGISTER_ACTION(LNApplovinMaxExample, ShowInterstitial);
REGISTER_ACTION(LNApplovinMaxExample, ShowRewarded);
REGISTER_ACTION(LNApplovinMaxExample, ShowMaxDebugger);
REGISTER_ACTION(LNApplovinMaxExample, ShowFullDiagnostic);

}  // namespace Lumeno::Debug
