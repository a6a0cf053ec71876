// The analytics back-end of the publisher's own tracking endpoint: one signed
// POST per event. It runs only with analytics consent; its answer to the
// initialisation event decides whether it is initialised.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "kit/services/LNAPISettings.h"
#include "kit/services/LNAnalyticsAbstract.h"
#include "platform/net/HttpClient.h"

namespace Lumeno::Analytics {

class LNAPIManager final : public LNAnalyticsAbstract<LNAPIManager> {
public:
    static constexpr std::string_view MODULE_NAME = "API";
    static constexpr std::string_view RC_ENABLED = "APIEnabled";
    static constexpr std::string_view DEFAULT_ID = "unknown";
    static constexpr std::string_view PLACEHOLDER_ID = "00000000-0000-0000-0000-000000000000";
    static constexpr std::string_view DEVELOPMENT_ID = "development";
    static constexpr std::string_view EVENT_LAUNCH = "Launch";
    static constexpr std::string_view EVENT_INIT = "Init";
    static constexpr std::string_view FIELD_SEPARATOR = "_";
    static constexpr std::string_view KEY_BUNDLE_ID = "bundle_id";
    static constexpr std::string_view KEY_SESSION_ID = "session_id";
    static constexpr std::string_view KEY_IDFA = "idfa";
    static constexpr std::string_view KEY_OS = "os";
    static constexpr std::string_view KEY_BUILD = "build";
    static constexpr double REQUEST_TIMEOUT_SECONDS = 10.0;

    // One per process; never logged. GetUserInfo gives five of the six keys: this platform has no
    // analytics user id.
    static inline std::string advertisingId = std::string(DEFAULT_ID);

    void NewEvent(std::string_view eventName, std::string_view value,
                  std::function<void(bool)> callback = {});
    static std::map<std::string, std::string> GetUserInfo(std::map<std::string, std::string> parameters = {});
    void InitializationCompleteCallback(bool success);

    std::string ModuleName() const override { return std::string(MODULE_NAME); }
    void Update() override { _client.Poll(); }

protected:
    void DesignEventDictio(const std::string& eventId, const CustomFields& customFields) override;
    void Init() override;
    void ProgressionEvent(const ProgressionEventArgs& e) override;
    void AdEvent(const AdEventArgs& e) override;
    void DesignEventSimple(const std::string& eventId, float eventValue) override;

    const Core::ILNModuleSettings& Settings() const override { return LNAPISettings::settings(); }
    engine::Color LogColor() const override;
    std::string RemoteConfigKey() const override { return std::string(RC_ENABLED); }

private:
    void AdvertisingIdArrived(std::string id);
    // The advertising id only while targeted advertising is consented and the age flag allows it.
    static std::string IdToSend();

    std::string _endpoint;
    // Used for this endpoint only, so its signed headers reach no other host.
    engine::HttpClient _client;
};

}  // namespace Lumeno::Analytics
