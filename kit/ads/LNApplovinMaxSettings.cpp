/*
 * Ties the field names of the settings asset to the members that hold their values. The module's
 * settings take in the fields of their base before adding their own, and each entry of the
 * additional units is described by LNAdUnit's own declaration.
 */
#include "kit/ads/LNApplovinMaxSettings.h"

namespace Lumeno::Mediation {

void LNAdUnit::DeclareFields(engine::Fields<LNAdUnit>& f) {
    f("unitId", &LNAdUnit::unitId);
    // The names of this enum and the next come from the EnumNames tables in the header, so a new
    // enumerator needs a row there too.
    f("adType", &LNAdUnit::adType);
    f("platform", &LNAdUnit::platform);
}

void LNApplovinMaxSettings::DeclareFields(engine::Fields<LNApplovinMaxSettings>& f) {
    // Without this line the fields declared by the settings base would be missing here.
    f.Inherit<LNModuleSettingsAbstract<LNApplovinMaxSettings>>();
    f("sdkKey", &LNApplovinMaxSettings::sdkKey);
    f("iOSInterstitialAdUnitId", &LNApplovinMaxSettings::iOSInterstitialAdUnitId);
    f("iOSRewardedAdUnitId", &LNApplovinMaxSettings::iOSRewardedAdUnitId);
    f("iOSBannerAdUnitId", &LNApplovinMaxSettings::iOSBannerAdUnitId);
    f("iOSAppOpenAdUnitId", &LNApplovinMaxSettings::iOSAppOpenAdUnitId);
    f("iOSMrecAdUnitId", &LNApplovinMaxSettings::iOSMrecAdUnitId);
    f("androidInterstitialAdUnitId", &LNApplovinMaxSettings::androidInterstitialAdUnitId);
    f("androidRewardedAdUnitId", &LNApplovinMaxSettings::androidRewardedAdUnitId);
    f("androidBannerAdUnitId", &LNApplovinMaxSettings::androidBannerAdUnitId);
    f("androidAppOpenAdUnitId", &LNApplovinMaxSettings::androidAppOpenAdUnitId);
    f("androidMrecAdUnitId", &LNApplovinMaxSettings::androidMrecAdUnitId);
    f("AdditionalUnitIds", &LNApplovinMaxSettings::AdditionalUnitIds);
}

}  // namespace Lumeno::Mediation
