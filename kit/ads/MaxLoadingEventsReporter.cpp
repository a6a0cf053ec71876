/*
 * Turns the ad kit's load and load-failure notices into Firebase design events. Initialize links
 * handlers to five formats and to remote configuration; each notice then passes through
 * SendAdLoadedEvent or SendAdLoadFailedEvent, which sends one summary event and hands the
 * waterfall to SendWaterfallEvents. All events of one load share a unique id. Reporting runs from
 * Initialize on, and StopSendingEvents ends it by undoing the stored links.
 */
#include "kit/ads/MaxLoadingEventsReporter.h"

#include <exception>
#include <utility>

#include "kit/core/DateFormat.h"
#include "kit/core/LNIdentity.h"
#include "kit/core/ValueText.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNFireBase.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "platform/device/Culture.h"
#include "platform/engine/Log.h"

namespace Lumeno::Mediation {

using clientkits::AdNetworkKit;
using RemoteConfig::LNRemoteConfig;

namespace {

constexpr std::string_view kErrorLine = "Load report failed: ";

bool HasWaterfall(const clientkits::Waterfall& waterfall) {
    // Either part is enough: a nameless waterfall with responses still counts as given.
    return !waterfall.name.empty() || !waterfall.responses.empty();
}

void Send(const std::string& eventId, Core::EventFields fields) {
    // Without an existing Firebase service the event is dropped, neither queued nor sent later.
    if (auto* firebase = Analytics::LNFireBase::Existing())
        firebase->SendDesignEventDictio({eventId, std::move(fields), 0.0f});
}

std::string Now() {
    return Core::DateFormat::ForCulture(Core::DateFormat::Now(), engine::Culture::Device());
}

std::string Number(double value) {
    return Core::DoubleText(value, engine::Culture::Device());
}

// Runs one handler's steps; what it throws ends it and goes to the general error log.
template <class Steps>
void Guarded(Steps steps) {
    // A throw skips the handler's remaining steps, but events already sent stay sent, so a load
    // may be reported in part. Catching here keeps a std::exception from passing into the kit
    // event that called the handler.
    try {
        steps();
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string(kErrorLine) + ex.what());
    }
}

}  // namespace

void MaxLoadingEventsReporter::Initialize() {
    // Subscriptions of an earlier run went with that run's kit.
    _links.clear();
    // With the default of 0, reporting stops when configuration arrives unless a value of 1 is set
    // for this key.
    LNRemoteConfig::AddDefaultValue(RC_SEND_MAX_LOADING_EVENTS, 0);
    AdNetworkKit& kit = AdNetworkKit::Get();
    auto loaded = [this](const clientkits::AdNotice& n) { SendAdLoadedEvent(n.adUnitId, n.facts); };
    auto failed = [this](const clientkits::AdErrorNotice& n) { SendAdLoadFailedEvent(n.adUnitId, n.error); };
    // Each link keeps its subscription together with a way to undo it, because the events have
    // different types and could not share one list otherwise. The event is held by reference, so
    // it must still exist when StopSendingEvents runs.
    auto link = [this](auto& event, auto handler) {
        _links.push_back(
            {event.Subscribe(handler), [&event](engine::Subscription s) { event.Unsubscribe(s); }});
    };
    link(kit.Rewarded.OnAdLoaded, loaded);
    link(kit.Interstitial.OnAdLoaded, loaded);
    link(kit.Banner.OnAdLoaded, loaded);
    link(kit.MRec.OnAdLoaded, loaded);
    link(kit.AppOpen.OnAdLoaded, loaded);
    link(kit.Rewarded.OnAdLoadFailed, failed);
    link(kit.Interstitial.OnAdLoadFailed, failed);
    link(kit.Banner.OnAdLoadFailed, failed);
    link(kit.MRec.OnAdLoadFailed, failed);
    link(kit.AppOpen.OnAdLoadFailed, failed);
    link(LNRemoteConfig::Callbacks().OnInitialized, [this](bool) {
        // Loads that finish before this point have already been reported. This subscription is
        // itself in _links, so stopping removes it as well, while a value of 1 leaves it in place.
        if (LNRemoteConfig::GetIntValue(RC_SEND_MAX_LOADING_EVENTS) != 1) StopSendingEvents();
    });
}

void MaxLoadingEventsReporter::StopSendingEvents() {
    // The list is emptied before the first unsubscribe call, so a second call finds nothing to
    // undo.
    for (auto& link : std::exchange(_links, {})) link.unsubscribe(link.subscription);
}

void MaxLoadingEventsReporter::SendAdLoadedEvent(const std::string&, const clientkits::AdFacts& adInfo) {
    Guarded([&] {
        // The id is built from the load's facts plus the current time, so that two loads with
        // equal facts can still differ. It is made once and passed on, which lets the summary and
        // waterfall events be matched.
        const std::string uniqueId = Core::LNIdentity::CreateUniqueId(
            adInfo.placement + Number(adInfo.revenue) + adInfo.networkName + adInfo.adUnitId + adInfo.format +
            adInfo.networkPlacement + adInfo.creativeId + adInfo.revenuePrecision + adInfo.dspName +
            adInfo.waterfall.name + Now());
        Send(Analytics::LNAnalytics::CreateEventId({EVENT_MAX_LOAD, uniqueId}),
             GetLoadedAdInfoParameter(adInfo));
        SendWaterfallEvents(EVENT_MAX_LOAD, adInfo.waterfall, uniqueId);
    });
}

void MaxLoadingEventsReporter::SendAdLoadFailedEvent(const std::string& unitID,
                                                     const clientkits::AdError& errorInfo) {
    Guarded([&] {
        // A failed load has no ad facts, so the unit id, error texts and time take their place in
        // the id.
        const std::string uniqueId = Core::LNIdentity::CreateUniqueId(
            unitID + std::to_string(errorInfo.code) + errorInfo.message + errorInfo.mediatedNetworkMessage +
            errorInfo.waterfall.name + Now());
        Send(Analytics::LNAnalytics::CreateEventId({EVENT_MAX_LOAD_ERROR, uniqueId}),
             GetErrorInfoParameters(errorInfo));
        SendWaterfallEvents(EVENT_MAX_LOAD_ERROR, errorInfo.waterfall, uniqueId);
    });
}

void MaxLoadingEventsReporter::SendWaterfallEvents(std::string_view first,
                                                   const clientkits::Waterfall& waterfall,
                                                   const std::string& uniqueId) {
    using Analytics::LNAnalytics;
    // This event goes out even for a waterfall the kit did not give; its fields are then empty.
    Send(LNAnalytics::CreateEventId({first, PART_WATERFALL, uniqueId}),
         GetWaterfallInfoParameters(waterfall));
    for (std::size_t i = 0; i < waterfall.responses.size(); ++i) {
        // The index keeps responses apart: the first gives the part Nw0, the second Nw1. A load
        // with two responses sends 1 summary, 1 waterfall and 2 * 3 network events, 8 in all.
        const std::string network = std::string(PART_NETWORK) + std::to_string(i);
        Send(LNAnalytics::CreateEventId({first, PART_WATERFALL, network, uniqueId}),
             GetNetworkResponseInfoParameters(waterfall.responses[i]));
        // The kit hands no credentials and no per-network error with a response.
        Send(LNAnalytics::CreateEventId({first, PART_WATERFALL, network, PART_CREDENTIALS, uniqueId}), {});
        Send(LNAnalytics::CreateEventId({first, PART_WATERFALL, network, PART_ERROR, uniqueId}), {});
    }
}

Core::EventFields MaxLoadingEventsReporter::GetLoadedAdInfoParameter(const clientkits::AdFacts& adInfo) {
    return {{"placement", adInfo.placement},      {"revenue", adInfo.revenue},
            {"network_name", adInfo.networkName}, {"ad_unit_id", adInfo.adUnitId},
            {"ad_format", adInfo.format},         {"network_placement", adInfo.networkPlacement},
            {"creative_id", adInfo.creativeId},   {"revenue_precision", adInfo.revenuePrecision},
            {"dsp_name", adInfo.dspName}};
}

Core::EventFields MaxLoadingEventsReporter::GetWaterfallInfoParameters(
    const clientkits::Waterfall& waterfallInfo) {
    if (!HasWaterfall(waterfallInfo)) return {};
    return {{"name", waterfallInfo.name},
            {"test_name", waterfallInfo.testName},
            {"latency_millis", waterfallInfo.latencyMillis}};
}

Core::EventFields MaxLoadingEventsReporter::GetNetworkResponseInfoParameters(
    const clientkits::WaterfallResponse& response) {
    // The state has two values here: a response that was not filled reads FailedToLoad, whatever
    // the reason.
    return {{"name", response.networkName},
            {"load_state", response.filled ? std::string("AdLoaded") : std::string("FailedToLoad")},
            {"latency_millis", response.latencyMillis}};
}

Core::EventFields MaxLoadingEventsReporter::GetErrorInfoParameters(const clientkits::AdError& errorInfo) {
    return {{"error_code", errorInfo.code},
            {"message", errorInfo.message},
            {"mediated_network_error_message", errorInfo.mediatedNetworkMessage}};
}

}  // namespace Lumeno::Mediation
