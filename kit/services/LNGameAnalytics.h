// The analytics back-end of the GameAnalytics service, over its client kit:
// configured for Android from its settings, submitting while analytics is
// consented, and sending the ad events GameAnalytics has no name for as
// design events. Every text is cleaned first.
#pragma once

#include <string>
#include <string_view>

#include "kit/services/LNAnalyticsAbstract.h"
#include "kit/services/LNGameAnalyticsSettings.h"

namespace Lumeno::Analytics {

class LNGameAnalytics final : public LNAnalyticsAbstract<LNGameAnalytics> {
public:
    static constexpr std::string_view MODULE_NAME = "GameAnalytics";
    static constexpr std::string_view RC_ENABLED = "GameAnalyticsEnabled";
    static constexpr std::string_view DEFAULT_TEXT = "undefined";
    static constexpr std::string_view INVALID_MARK = " ";
    // Also the mark the Firebase back-end puts in place of its separators.
    static constexpr std::string_view REPLACEMENT_MARK = "_";
    // Shared with the Firebase back-end.
    static constexpr std::string_view AD_EVENT_PREFIX = "Ad";
    static constexpr std::string_view SDK_NAME_KEY = "adSdkName";

    static std::string ValidString(std::string_view str);
    static void AddOrUpdatePlatform(std::string_view platform, std::string gameKey, std::string secretKey);
    static void RemovePlatform(std::string_view platform);

    std::string ModuleName() const override { return std::string(MODULE_NAME); }

protected:
    void DesignEventDictio(const std::string& eventId, const CustomFields& customFields) override;
    void Init() override;
    void ProgressionEvent(const ProgressionEventArgs& e) override;
    void AdEvent(const AdEventArgs& e) override;
    void DesignEventSimple(const std::string& eventId, float eventValue) override;

    void ClearInitialization() override;
    const Core::ILNModuleSettings& Settings() const override { return LNGameAnalyticsSettings::settings(); }
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }

private:
    // The consent toggle may change the flag at any time; the kit follows it before each event.
    static void FollowAnalyticsConsent();

    bool initStarted = false;
};

}  // namespace Lumeno::Analytics
