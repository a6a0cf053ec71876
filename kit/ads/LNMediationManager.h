// The mediation manager: the parent of the ad network module, the owner of the
// system's mediation hub, the list of every ad unit, the time since the last
// interstitial and the conditions an app-open ad must meet. Its requests are
// raised on the hub for the network module; a request nobody answers reports
// failure to its callback at once, so no caller waits for ever.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/ads/IMediationAdUnit.h"
#include "kit/ads/MediationCallbacks.h"
#include "kit/core/LNModuleParent.h"

namespace Lumeno::Mediation {

class LNMediationManager final : public Core::LNModuleParent<LNMediationManager, MediationCallbacks> {
public:
    static constexpr const char* DEFAULT_PLACEMENT_NAME = MediationAdInfo::DEFAULT_PLACEMENT;
    static constexpr const char* FAILED_LOAD_PLACEMENT_NAME = "fail_load";
    static constexpr std::string_view MODULE_NAME = "Mediation";
    static constexpr std::string_view RC_MEDIATION_ENABLED = "MediationEnabled";

    // Sorted: app-open units first, banner units next, the other formats after them.
    std::vector<IMediationAdUnit*> AllAdUnits;
    int CurrentLoadingAdIndex = 0;

    void AddAdUnit(IMediationAdUnit& unit);
    void RemoveAdUnit(const IMediationAdUnit& unit);
    int IndexOf(const IMediationAdUnit& unit) const;

    void ShowBanner(const std::string& placementName);
    void ShowBanner(const std::string& placementName, const std::string& unitId);
    void HideBanner();
    void ShowInterstitial(AdResultCallback callback, const std::string& placementName);
    void ShowInterstitial(AdResultCallback callback, const std::string& placementName,
                          const std::string& unitId);
    void ShowRewarded(AdResultCallback callback, const std::string& placementName);
    void ShowRewarded(AdResultCallback callback, const std::string& placementName, const std::string& unitId);
    void ShowAppOpen(AdResultCallback callback, const std::string& placementName);
    void ShowAppOpen(AdResultCallback callback, const std::string& placementName, const std::string& unitId);
    void ShowMrec(AdResultCallback callback, const std::string& placementName);
    void ShowMrec(AdResultCallback callback, const std::string& placementName, const std::string& unitId);
    void HideMrec();

    bool IsAdReady(MediationAdType type) const;
    bool IsAdShowing(MediationAdType type) const;
    float TimeSinceLastInterstitial() const { return _timeSinceLastInterstitial; }

    void AddAppOpenCondition(std::function<bool()> condition) {
        _appOpenConditions.push_back(std::move(condition));
    }
    bool MatchAppOpenCondition() const;
    static bool CalculateCondition(const std::vector<std::function<bool()>>& conditions);

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

    void Update() override;

protected:
    void InitializeCallbacks() override;
    engine::Color LogColor() const override;
    void OnStart() override;
    std::string RemoteConfigKey() const override { return std::string(RC_MEDIATION_ENABLED); }
    void ClearInitialization() override {}

private:
    void Request(engine::Event<const ShowRequest&>& event, ShowRequest request, MediationAdType type);

    float _timeSinceLastInterstitial = -1.0f;
    std::vector<std::function<bool()>> _appOpenConditions;
};

}  // namespace Lumeno::Mediation
