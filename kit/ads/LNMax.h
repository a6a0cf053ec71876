// The ad network module: creates one ad unit per configured unit id, passes
// the user's consent to the network's client kit, starts the kit with the
// settings' key and completes when the kit reports that it is ready. It names
// the unit that serves each show request and loads every unit once loading
// may begin.
#pragma once

#include <string>
#include <string_view>

#include "kit/ads/LNApplovinMaxSettings.h"
#include "kit/ads/LNMediationAbstract.h"
#include "platform/clientkits/AdNetworkKit.h"

namespace Lumeno::Mediation {

class LNMediationAdAbstract;
class LNMediationMaxAppOpenAd;
class LNMediationMaxBannerAd;
class LNMediationMaxInterstitialAd;
class LNMediationMaxMrecAd;
class LNMediationMaxRewardedAd;

class LNMax final : public LNMediationAbstract<LNMax> {
public:
    static constexpr std::string_view MODULE_NAME = "ApplovinMax";
    static constexpr std::string_view RC_MAX_ENABLED = "ApplovinMaxEnabled";
    static constexpr std::string_view EVENT_CONFIG_PREFIX = "MaxConfig";
    static constexpr std::string_view CROSSPROMO_AD_TYPE = "CrossPromo";

    // The system's record of the facts the client kit hands with a notification.
    static MediationAdInfo LNAdInfo(const clientkits::AdFacts& facts);
    // Turns the kit's notifications for the unit's id into the unit's handlers.
    static void BindUnit(LNMediationAdAbstract& unit, clientkits::AdNetworkKit::FormatEvents& events);
    // The same for a banner or MREC unit, whose view the kit refreshes by itself.
    static void BindViewUnit(LNMediationAdAbstract& unit, clientkits::AdNetworkKit::ViewEvents& events);

    void UpdateConsent();
    void LoadInterstitials();
    void LoadRewarded();
    void ShowMediationDebugger() const;

    LNMediationMaxInterstitialAd* DefaultInterstitial() const { return _interstitialAd; }
    LNMediationMaxRewardedAd* DefaultRewarded() const { return _rewardedAd; }
    LNMediationMaxBannerAd* DefaultBanner() const { return _bannerAd; }
    LNMediationMaxAppOpenAd* DefaultAppOpen() const { return _appOpenAd; }
    LNMediationMaxMrecAd* DefaultMrec() const { return _mrecAd; }

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    void InitializeCallbacks() override;
    void ClearInitialization() override;
    engine::Color LogColor() const override;
    void InitializeModule() override;
    std::string RemoteConfigKey() const override { return std::string(RC_MAX_ENABLED); }
    const Core::ILNModuleSettings& Settings() const override { return LNApplovinMaxSettings::settings(); }

    void HideMrecAd() override;
    void HideBannerAd() override;
    void ShowRewardedAd(const ShowRequest& request) override;
    void ShowAppOpenAd(const ShowRequest& request) override;
    void ShowMrecAd(const ShowRequest& request) override;
    void ShowInterstitialAd(const ShowRequest& request) override;
    void ShowBannerAd(const BannerRequest& request) override;
    void LoadAds() override;

private:
    void InitializeMediationAds();
    // Adds the unit under its id unless the id is already taken; false when it was.
    bool AddUnit(IMediationAdUnit* unit);
    bool IsTaken(const std::string& id) const;
    IMediationAdUnit* InitializeAd(const LNAdUnit& entry);
    void LoadAll(MediationAdType type);
    void LogConfig();
    static std::string DefaultIdOr(const IMediationAdUnit* unit, const std::string& requested);

    LNMediationMaxInterstitialAd* _interstitialAd = nullptr;
    LNMediationMaxRewardedAd* _rewardedAd = nullptr;
    LNMediationMaxBannerAd* _bannerAd = nullptr;
    LNMediationMaxAppOpenAd* _appOpenAd = nullptr;
    LNMediationMaxMrecAd* _mrecAd = nullptr;
    engine::Subscription _onGdprInitialized;
    engine::Subscription _onSdkInitialized;
};

}  // namespace Lumeno::Mediation
