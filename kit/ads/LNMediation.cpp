/*
 * Forwards static calls to the single mediation manager, so game code needs no reference to it.
 * Nothing is stored here: each call fetches the instance, passes its arguments on and returns the
 * manager's answer. The variants with an id differ from the plain ones only in naming the unit
 * that should serve the request.
 */
#include "kit/ads/LNMediation.h"

#include "kit/ads/LNMediationManager.h"

namespace Lumeno::Mediation {

namespace {
LNMediationManager& Manager() {
    // Fetched anew on each call, so no reference outlives the manager between calls.
    return LNMediationManager::Instance();
}
}  // namespace

void LNMediation::ShowBanner(const std::string& placementName) {
    Manager().ShowBanner(placementName);
}
void LNMediation::ShowBannerWithId(const std::string& unitId, const std::string& placementName) {
    // The manager takes the placement first and the unit id second, the reverse of this signature.
    // Both are strings, so a swap would compile without complaint.
    Manager().ShowBanner(placementName, unitId);
}
void LNMediation::HideBanner() {
    Manager().HideBanner();
}
void LNMediation::ShowInterstitial(const std::string& placementName, AdResultCallback displayCallback) {
    // The callback is taken by value and moved on, so it must not be used after this call.
    Manager().ShowInterstitial(std::move(displayCallback), placementName);
}
void LNMediation::ShowInterstitialWithId(const std::string& unitId, const std::string& placementName,
                                         AdResultCallback displayCallback) {
    Manager().ShowInterstitial(std::move(displayCallback), placementName, unitId);
}
// The callback comes first and has no default in the declaration, so a caller has to pass one,
// even if empty.
void LNMediation::ShowRewarded(AdResultCallback rewardedCallback, const std::string& placementName) {
    Manager().ShowRewarded(std::move(rewardedCallback), placementName);
}
void LNMediation::ShowRewardedWithId(const std::string& unitId, AdResultCallback rewardedCallback,
                                     const std::string& placementName) {
    Manager().ShowRewarded(std::move(rewardedCallback), placementName, unitId);
}
void LNMediation::ShowAppOpen(const std::string& placementName, AdResultCallback displayCallback) {
    Manager().ShowAppOpen(std::move(displayCallback), placementName);
}
void LNMediation::ShowAppOpenWithId(const std::string& unitId, const std::string& placementName,
                                    AdResultCallback displayCallback) {
    Manager().ShowAppOpen(std::move(displayCallback), placementName, unitId);
}
void LNMediation::ShowMrec(const std::string& placementName, AdResultCallback displayCallback) {
    Manager().ShowMrec(std::move(displayCallback), placementName);
}
void LNMediation::ShowMrecWithId(const std::string& unitId, const std::string& placementName,
                                 AdResultCallback displayCallback) {
    Manager().ShowMrec(std::move(displayCallback), placementName, unitId);
}
void LNMediation::HideMrec() {
    Manager().HideMrec();
}

bool LNMediation::IsInterstitialReady() {
    // Readiness is asked for the format as a whole; no unit id is involved, so the answer does not
    // name the unit that would serve.
    return Manager().IsAdReady(MediationAdType::Interstitial);
}
bool LNMediation::IsRewardedReady() {
    return Manager().IsAdReady(MediationAdType::Rewarded);
}
bool LNMediation::IsBannerReady() {
    return Manager().IsAdReady(MediationAdType::Banner);
}
bool LNMediation::IsMrecReady() {
    return Manager().IsAdReady(MediationAdType::MREC);
}
bool LNMediation::IsAppOpenReady() {
    return Manager().IsAdReady(MediationAdType::AppOpen);
}
float LNMediation::TimeSinceLastInterstitial() {
    return Manager().TimeSinceLastInterstitial();
}
void LNMediation::AddAppOpenCondition(std::function<bool()> condition) {
    Manager().AddAppOpenCondition(std::move(condition));
}
MediationCallbacks& LNMediation::Callbacks() {
    // This goes through Instance(). Teardown code such as the loading screen's Dispose uses
    // LNMediationManager::Existing() instead, so that unsubscribing does not create the manager
    // again.
    return Manager().Callbacks();
}

}  // namespace Lumeno::Mediation
