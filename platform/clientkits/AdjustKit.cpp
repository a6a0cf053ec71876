/*
 * Holds the configuration of the first start and writes the tracking calls made after it to the
 * kit's record. The stored configuration doubles as the started flag: the tracking methods ask
 * Started first, and ReportAttribution takes its callback from the same place. Start must
 * therefore come before everything else that should have an effect.
 */
#include "platform/clientkits/AdjustKit.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace clientkits {

std::string_view NameOf(AdjustEnvironment environment) {
    return environment == AdjustEnvironment::Sandbox ? "sandbox" : "production";
}

// The table follows the order of AdjustLogLevel, so Warn, value 3, gives the fourth name. A level
// added to the enum needs its name at the same position.
std::string_view NameOf(AdjustLogLevel level) {
    static constexpr std::string_view names[] = {"Verbose", "Debug",  "Info",    "Warn",
                                                 "Error",   "Assert", "Suppress"};
    return names[static_cast<int>(level)];
}

AdjustKit& AdjustKit::Get() {
    return engine::Engine::Current().System<AdjustKit>();
}

void AdjustKit::Start(const AdjustConfig& config) {
    // A second start is ignored as a whole: the first configuration stays and nothing is recorded.
    if (_config) return;
    _config = config;
    _record.Add("start", {{"appToken", config.appToken},
                          {"environment", NameOf(config.environment)},
                          {"logLevel", NameOf(config.logLevel)},
                          {"attributionReceiver", config.attributionReceiver},
                          {"preinstallTracking", config.preinstallTracking},
                          {"sendInBackground", config.sendInBackground}});
}

// A call made too early is logged and lost; it is not queued for replay after the start.
bool AdjustKit::Started(std::string_view call) const {
    if (_config) return true;
    engine::Log::Warning("Attribution kit: " + std::string(call) + " before the start is dropped");
    return false;
}

void AdjustKit::TrackThirdPartySharing(bool enabled) {
    if (Started("third-party sharing")) _record.Add("trackThirdPartySharing", {{"enabled", enabled}});
}

void AdjustKit::AddSessionCallbackParameter(std::string_view key, std::string_view value) {
    if (Started("a session parameter"))
        _record.Add("addSessionCallbackParameter", {{"key", key}, {"value", value}});
}

void AdjustKit::TrackMeasurementConsent(bool enabled) {
    if (Started("measurement consent")) _record.Add("trackMeasurementConsent", {{"enabled", enabled}});
}

void AdjustKit::TrackEvent(const AdjustEvent& event) {
    if (!Started("an event")) return;
    engine::Json args = {{"token", event.token}};
    // Tests whether a revenue was set, not its size, so 0.0 is still recorded. A currency without
    // a revenue is left out.
    if (event.revenue) {
        args["revenue"] = *event.revenue;
        args["currency"] = event.currency;
    }
    _record.Add("trackEvent", std::move(args));
}

void AdjustKit::TrackAdRevenue(const AdjustAdRevenue& revenue) {
    if (!Started("an ad revenue record")) return;
    _record.Add("trackAdRevenue", {{"source", revenue.source},
                                   {"amount", revenue.amount},
                                   {"currency", revenue.currency},
                                   {"network", revenue.network},
                                   {"unit", revenue.unit},
                                   {"placement", revenue.placement}});
}

void AdjustKit::ReportAttribution(const AdjustAttribution& attribution) {
    // The callback is optional, and calling an empty std::function would throw.
    if (_config && _config->attributionChanged) _config->attributionChanged(attribution);
}

}  // namespace clientkits
