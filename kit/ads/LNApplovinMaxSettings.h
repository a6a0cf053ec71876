// The ad network module's settings asset: the key handed to the network's
// client kit, the default unit id of each format per platform, and further
// units of any format and platform. Set by the integrator, not by code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/ads/MediationAdType.h"
#include "kit/core/LNModuleSettingsAbstract.h"
#include "platform/engine/Fields.h"

namespace Lumeno::Mediation {

enum class AdUnitPlatform : std::int32_t { IOS = 0, Android = 1 };

struct LNAdUnit {
    std::string unitId;
    MediationAdType adType = MediationAdType::Interstitial;
    AdUnitPlatform platform = AdUnitPlatform::IOS;

    static void DeclareFields(engine::Fields<LNAdUnit>& f);
};

class LNApplovinMaxSettings final : public Core::LNModuleSettingsAbstract<LNApplovinMaxSettings> {
public:
    static constexpr std::string_view PATH = "Lumeno/LNApplovinMaxSettings";

    // A client key of the network; never logged.
    std::string sdkKey = "YOUR_SDK_KEY";
    std::string iOSInterstitialAdUnitId;
    std::string iOSRewardedAdUnitId;
    std::string iOSBannerAdUnitId;
    std::string iOSAppOpenAdUnitId;
    std::string iOSMrecAdUnitId;
    std::string androidInterstitialAdUnitId;
    std::string androidRewardedAdUnitId;
    std::string androidBannerAdUnitId;
    std::string androidAppOpenAdUnitId;
    std::string androidMrecAdUnitId;
    std::vector<LNAdUnit> AdditionalUnitIds;

    // This build runs as Android.
    const std::string& DefaultInterstitialId() const { return androidInterstitialAdUnitId; }
    const std::string& DefaultRewardedId() const { return androidRewardedAdUnitId; }
    const std::string& DefaultBannerId() const { return androidBannerAdUnitId; }
    const std::string& DefaultAppOpenId() const { return androidAppOpenAdUnitId; }
    const std::string& DefaultMrecId() const { return androidMrecAdUnitId; }

    static void DeclareFields(engine::Fields<LNApplovinMaxSettings>& f);
};

}  // namespace Lumeno::Mediation

template <>
struct engine::EnumNames<Lumeno::Mediation::MediationAdType> {
    using E = Lumeno::Mediation::MediationAdType;
    static constexpr std::pair<std::string_view, E> values[] = {
        {"Interstitial", E::Interstitial},
        {"Rewarded", E::Rewarded},
        {"Banner", E::Banner},
        {"MREC", E::MREC},
        {"AppOpen", E::AppOpen},
    };
};

template <>
struct engine::EnumNames<Lumeno::Mediation::AdUnitPlatform> {
    using E = Lumeno::Mediation::AdUnitPlatform;
    static constexpr std::pair<std::string_view, E> values[] = {{"IOS", E::IOS}, {"Android", E::Android}};
};
