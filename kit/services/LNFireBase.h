// The analytics back-end of Firebase Analytics, over its client kit: ready once
// the kit's dependency check has finished, collecting while analytics is
// consented, and sending every ad impression mediation reports as the kit's
// standard ad-impression event. Event and parameter names are cleaned first.
#pragma once

#include <string>
#include <string_view>

#include "kit/ads/MediationAdInfo.h"
#include "kit/services/LNAnalyticsAbstract.h"
#include "kit/services/LNFirebaseSettings.h"
#include "kit/services/MediationImpressions.h"

namespace Lumeno::Analytics {

class LNFireBase final : public LNAnalyticsAbstract<LNFireBase> {
public:
    static constexpr std::string_view MODULE_NAME = "Firebase";
    static constexpr std::string_view RC_ENABLED = "FirebaseEnabled";
    static constexpr std::string_view PROGRESSION_SEPARATOR = "_";
    static constexpr std::string_view DESIGN_EVENT_PREFIX = "design_";
    static constexpr std::string_view KEY_AD_PLATFORM = "ad_platform";
    static constexpr std::string_view KEY_SOURCE = "ad_source";
    static constexpr std::string_view KEY_UNIT_NAME = "ad_unit_name";
    static constexpr std::string_view KEY_FORMAT = "ad_format";
    static constexpr std::string_view KEY_CURRENCY = "currency";
    static constexpr std::string_view AD_PLATFORM = "AppLovin";
    static constexpr std::string_view CURRENCY = "USD";
    static constexpr std::string_view FORMAT_INTERSTITIAL = "INTERSTITIAL";
    static constexpr std::string_view FORMAT_BANNER = "BANNER";
    static constexpr std::string_view FORMAT_REWARDED = "REWARDED";
    static constexpr std::string_view FORMAT_CROSSPROMO = "CROSSPROMO";
    static constexpr std::string_view FORMAT_MREC = "MREC";

    static std::string ValidEventName(std::string_view eventName);
    void runCallback(std::string_view format, const Mediation::MediationAdInfo& adInfo);
    // Firebase collects while analytics is consented.
    static void UpdateConsentStatus();

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    void DesignEventDictio(const std::string& eventId, const CustomFields& customFields) override;
    void Init() override;
    void ProgressionEvent(const ProgressionEventArgs& e) override;
    void AdEvent(const AdEventArgs& e) override;
    void DesignEventSimple(const std::string& eventId, float eventValue) override;

    void InitializeCallbacks() override;
    void ClearInitialization() override;
    const Core::ILNModuleSettings& Settings() const override { return LNFirebaseSettings::settings(); }
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }

private:
    // An event whose name cleans to nothing is not sent.
    bool Named(const std::string& name, std::string_view what) const;

    MediationImpressions _impressions;
    engine::Subscription _dependencyResolved;
};

}  // namespace Lumeno::Analytics
