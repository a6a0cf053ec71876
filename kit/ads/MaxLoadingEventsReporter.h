// A diagnostic of the ad network module: for every ad the network's client
// kit loads, and every load that fails, in any format, it sends design events
// that describe the load and its waterfall to the Firebase back-end alone. A
// remote switch, read once remote configuration has arrived, keeps it on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/ILNModuleServices.h"
#include "kit/core/Singleton.h"
#include "platform/clientkits/AdNetworkFacts.h"
#include "platform/engine/Event.h"

namespace Lumeno::Mediation {

class MaxLoadingEventsReporter final : public Core::Singleton<MaxLoadingEventsReporter> {
public:
    static constexpr std::string_view RC_SEND_MAX_LOADING_EVENTS = "SendMaxLoadingEvents";
    static constexpr std::string_view EVENT_MAX_LOAD = "MaxLoad";
    static constexpr std::string_view EVENT_MAX_LOAD_ERROR = "MaxLoadError";
    static constexpr std::string_view PART_WATERFALL = "Wf";
    static constexpr std::string_view PART_NETWORK = "Nw";
    static constexpr std::string_view PART_CREDENTIALS = "Cr";
    static constexpr std::string_view PART_ERROR = "Er";

    // Subscribes to the running engine's client kit and to remote configuration.
    void Initialize();
    void StopSendingEvents();

    void SendAdLoadedEvent(const std::string& unitID, const clientkits::AdFacts& adInfo);
    void SendAdLoadFailedEvent(const std::string& unitID, const clientkits::AdError& errorInfo);

    static Core::EventFields GetLoadedAdInfoParameter(const clientkits::AdFacts& adInfo);
    // A waterfall without a name or responses is one the kit did not give: its fields are left out.
    static Core::EventFields GetWaterfallInfoParameters(const clientkits::Waterfall& waterfallInfo);
    static Core::EventFields GetNetworkResponseInfoParameters(const clientkits::WaterfallResponse& response);
    static Core::EventFields GetErrorInfoParameters(const clientkits::AdError& errorInfo);

private:
    friend class Core::Singleton<MaxLoadingEventsReporter>;
    MaxLoadingEventsReporter() = default;

    // The events of one load after the first: the waterfall's, then three per network response.
    static void SendWaterfallEvents(std::string_view first, const clientkits::Waterfall& waterfall,
                                    const std::string& uniqueId);

    struct Link {
        engine::Subscription subscription;
        std::function<void(engine::Subscription)> unsubscribe;
    };
    std::vector<Link> _links;
};

}  // namespace Lumeno::Mediation
