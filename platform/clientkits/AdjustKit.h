// Stand-in for the attribution service's client kit: the configuration and
// start, partner sharing, session parameters, measurement consent, events by
// token (with revenue or without) and ad revenue records. Nothing is tracked
// before the kit was started; what is tracked is kept in its record.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/clientkits/KitCallRecord.h"
#include "platform/engine/EngineSystem.h"

namespace clientkits {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

std::string_view NameOf(AdjustEnvironment environment);
std::string_view NameOf(AdjustLogLevel level);

struct AdjustAttribution {
    std::string network;
};

struct AdjustConfig {
    AdjustConfig(std::string appToken, AdjustEnvironment environment)
        : appToken(std::move(appToken)), environment(environment) {}

    std::string appToken;
    AdjustEnvironment environment;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    bool preinstallTracking = false;
    bool sendInBackground = false;
    std::function<void(const AdjustAttribution&)> attributionChanged;
    std::string attributionReceiver;

    void SetLogLevel(AdjustLogLevel level) { logLevel = level; }
    void SetAttributionChangedDelegate(std::function<void(const AdjustAttribution&)> callback,
                                       std::string receiverName) {
        attributionChanged = std::move(callback);
        attributionReceiver = std::move(receiverName);
    }
    void SetPreinstallTrackingEnabled(bool enabled) { preinstallTracking = enabled; }
    void SetSendInBackground(bool enabled) { sendInBackground = enabled; }
};

struct AdjustEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;

    void SetRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
};

struct AdjustAdRevenue {
    std::string source;
    double amount = 0.0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

class AdjustKit final : public engine::EngineSystem {
public:
    // The kit of the running engine.
    static AdjustKit& Get();

    void Start(const AdjustConfig& config);
    bool IsStarted() const { return _config.has_value(); }
    const std::optional<AdjustConfig>& Config() const { return _config; }

    void TrackThirdPartySharing(bool enabled);
    void AddSessionCallbackParameter(std::string_view key, std::string_view value);
    void TrackMeasurementConsent(bool enabled);
    void TrackEvent(const AdjustEvent& event);
    void TrackAdRevenue(const AdjustAdRevenue& revenue);

    // Tests and runs: the service reports the install's attribution.
    void ReportAttribution(const AdjustAttribution& attribution);

    const KitCallRecord& Record() const { return _record; }

private:
    // Before the start the kit drops what it is asked to track.
    bool Started(std::string_view call) const;

    KitCallRecord _record{"Adjust.jsonl"};
    std::optional<AdjustConfig> _config;
};

}  // namespace clientkits
