/*
 * Takes show and hide requests from the game and raises them on the mediation hub, where a network
 * module picks them up. Requests with a callback go through Request, which answers false itself
 * when nobody listens. Beside this it keeps the ordered list of ad units, which the ready and
 * showing queries walk, and a clock that starts at the first interstitial display.
 */
#include "kit/ads/LNMediationManager.h"

#include <algorithm>

#include "kit/ads/LNMediation.h"
#include "kit/core/LNDebugSettings.h"
#include "kit/core/LumenoSDK.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Lumeno::Mediation {

using RemoteConfig::LNRemoteConfig;

namespace {
// App-open first, banners next, the rest after; the sort keeps the order within a rank.
int Rank(MediationAdType type) {
    if (type == MediationAdType::AppOpen) return 0;
    if (type == MediationAdType::Banner) return 1;
    return 2;
}
}  // namespace

void LNMediationManager::InitializeCallbacks() {
    LNRemoteConfig::AddDefaultValue(LNMediation::RC_LOAD_MODE, 0);
    LNRemoteConfig::AddDefaultValue(LNMediation::RC_LOAD_NEXT_DELAY, 3);
    LNRemoteConfig::AddDefaultValue(LNMediation::RC_LOAD_SAME_TYPE, 0);
    // The first display moves the time from -1 to 0, which starts the count in Update; each later
    // display starts it over.
    Callbacks().OnInterstitialAdDisplayed.Subscribe(
        *this, [this](const MediationAdInfo&) { _timeSinceLastInterstitial = 0; });
    // Readiness turning false does not take down a banner that is already on screen, so the hide
    // has to be raised here.
    Core::LumenoSDK::OnRemovingAds().Subscribe(*this, [this] { HideBanner(); });
}

engine::Color LNMediationManager::LogColor() const {
    return Core::LNDebugSettings::settings().Mediation;
}

void LNMediationManager::OnStart() {
    LNModuleParent::OnStart();
    Initialize();
}

void LNMediationManager::Update() {
    // A negative time means no interstitial has been displayed yet and is left alone. After a
    // display, frames of 0.5 take it from 0 to 0.5 and then 1.0.
    if (_timeSinceLastInterstitial >= 0.0f) _timeSinceLastInterstitial += engine::Time::deltaTime();
}

// The list holds plain pointers and owns nothing, so a unit must be removed before it is
// destroyed.
void LNMediationManager::AddAdUnit(IMediationAdUnit& unit) {
    AllAdUnits.push_back(&unit);
    // Adding a banner to app-open, interstitial gives ranks 0, 2, 1 and so the order app-open,
    // banner, interstitial. Units of equal rank stay in the order they were added.
    std::ranges::stable_sort(AllAdUnits, {}, [](const IMediationAdUnit* u) { return Rank(u->adType()); });
}

void LNMediationManager::RemoveAdUnit(const IMediationAdUnit& unit) {
    std::erase(AllAdUnits, &unit);
}

// Gives -1 for a unit that is not listed. An index holds only until the next add or remove, since
// both can shift the units.
int LNMediationManager::IndexOf(const IMediationAdUnit& unit) const {
    auto it = std::ranges::find(AllAdUnits, &unit);
    return it == AllAdUnits.end() ? -1 : static_cast<int>(it - AllAdUnits.begin());
}

void LNMediationManager::Request(engine::Event<const ShowRequest&>& event, ShowRequest request,
                                 MediationAdType type) {
    // With a subscriber, answering the callback becomes the subscriber's task, and nothing is
    // reported from here.
    if (event.HasSubscribers()) {
        event.Raise(request);
        return;
    }
    LogWarning(std::string(ToString(type)) + " request at '" + request.placementName +
               "' has no ad network to serve it");
    // Calling an empty std::function throws, so a caller who passed no callback is skipped.
    if (request.callback) request.callback(false);
}

void LNMediationManager::ShowBanner(const std::string& placementName) {
    // A banner request has no callback, so without a subscriber it is dropped with no answer and
    // no warning.
    if (Callbacks().ShowBanner.HasSubscribers()) Callbacks().ShowBanner.Raise({placementName, ""});
}
void LNMediationManager::ShowBanner(const std::string& placementName, const std::string& unitId) {
    if (Callbacks().ShowSpecificBanner.HasSubscribers())
        Callbacks().ShowSpecificBanner.Raise({placementName, unitId});
}
void LNMediationManager::HideBanner() {
    Callbacks().HideBanner.Raise();
}
void LNMediationManager::ShowInterstitial(AdResultCallback callback, const std::string& placementName) {
    Request(Callbacks().ShowInterstitial, {std::move(callback), placementName, ""},
            MediationAdType::Interstitial);
}
void LNMediationManager::ShowInterstitial(AdResultCallback callback, const std::string& placementName,
                                          const std::string& unitId) {
    // Requests for a named unit travel on an event of their own. A network that subscribes only to
    // the general event does not serve them, and the caller gets false.
    Request(Callbacks().ShowSpecificInterstitial, {std::move(callback), placementName, unitId},
            MediationAdType::Interstitial);
}
void LNMediationManager::ShowRewarded(AdResultCallback callback, const std::string& placementName) {
    Request(Callbacks().ShowRewarded, {std::move(callback), placementName, ""}, MediationAdType::Rewarded);
}
void LNMediationManager::ShowRewarded(AdResultCallback callback, const std::string& placementName,
                                      const std::string& unitId) {
    Request(Callbacks().ShowSpecificRewarded, {std::move(callback), placementName, unitId},
            MediationAdType::Rewarded);
}
void LNMediationManager::ShowAppOpen(AdResultCallback callback, const std::string& placementName) {
    Request(Callbacks().ShowAppOpen, {std::move(callback), placementName, ""}, MediationAdType::AppOpen);
}
void LNMediationManager::ShowAppOpen(AdResultCallback callback, const std::string& placementName,
                                     const std::string& unitId) {
    Request(Callbacks().ShowSpecificAppOpen, {std::move(callback), placementName, unitId},
            MediationAdType::AppOpen);
}
void LNMediationManager::ShowMrec(AdResultCallback callback, const std::string& placementName) {
    Request(Callbacks().ShowMrec, {std::move(callback), placementName, ""}, MediationAdType::MREC);
}
void LNMediationManager::ShowMrec(AdResultCallback callback, const std::string& placementName,
                                  const std::string& unitId) {
    Request(Callbacks().ShowSpecificMrec, {std::move(callback), placementName, unitId},
            MediationAdType::MREC);
}
void LNMediationManager::HideMrec() {
    Callbacks().HideMrec.Raise();
}

bool LNMediationManager::IsAdReady(MediationAdType type) const {
    // One ready unit of the type is enough; with no unit of that type the answer is false.
    return std::ranges::any_of(
        AllAdUnits, [type](const IMediationAdUnit* u) { return u->adType() == type && u->IsReady(); });
}

bool LNMediationManager::IsAdShowing(MediationAdType type) const {
    return std::ranges::any_of(
        AllAdUnits, [type](const IMediationAdUnit* u) { return u->adType() == type && u->IsShowing(); });
}

bool LNMediationManager::MatchAppOpenCondition() const {
    // With no condition added this is true, so app-open ads are unrestricted by default.
    return CalculateCondition(_appOpenConditions);
}

bool LNMediationManager::CalculateCondition(const std::vector<std::function<bool()>>& conditions) {
    bool all = true;
    // The call stands left of && so that it runs even when the result is already false. For true,
    // false, true the value goes true, false, false, and all three are called.
    for (const auto& condition : conditions) all = condition() && all;  // every condition is asked
    return all;
}

REGISTER_COMPONENT(LNMediationManager);

}  // namespace Lumeno::Mediation
