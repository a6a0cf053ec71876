/*
 * Keeps the platform settings and records what the kit is asked to send. Progression, design and
 * ad events, as well as the ad network's impressions, pass through Submit, which drops them unless
 * the kit is initialized and submission is on. Set-up calls go straight to the record, so they
 * appear there whatever those two flags say. Settings should be complete before Initialize, which
 * records them once.
 */
#include "platform/clientkits/GameAnalyticsKit.h"

#include <algorithm>

#include "platform/clientkits/AdNetworkKit.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace clientkits {

// A value outside the enum falls past the switch and gives "Undefined", whereas the table lookups
// below need a valid enum value.
std::string_view NameOf(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start:
            return "Start";
        case GAProgressionStatus::Complete:
            return "Complete";
        case GAProgressionStatus::Fail:
            return "Fail";
    }
    return "Undefined";
}

// The table must keep the order of GAAdAction: FailedShow is 1 and picks the second name.
std::string_view NameOf(GAAdAction action) {
    static constexpr std::string_view names[] = {"Clicked", "FailedShow",     "Loaded",
                                                 "Request", "RewardReceived", "Show"};
    return names[static_cast<int>(action)];
}

std::string_view NameOf(GAAdType type) {
    static constexpr std::string_view names[] = {"Banner",   "Interstitial",  "OfferWall",
                                                 "Playable", "RewardedVideo", "Video"};
    return names[static_cast<int>(type)];
}

bool GASettings::HasPlatform(std::string_view platform) const {
    return IndexOf(platform) >= 0;
}

int GASettings::IndexOf(std::string_view platform) const {
    // Finds the first match, by exact text. AddPlatform does not look for an existing entry, so of
    // two with the same name this returns the earlier one.
    const auto it = std::ranges::find(platforms, platform, &GAPlatformEntry::platform);
    return it == platforms.end() ? -1 : static_cast<int>(it - platforms.begin());
}

void GASettings::AddPlatform(std::string platform) {
    // The game key, secret key and build start empty and are set later by index.
    platforms.push_back({std::move(platform), {}, {}, {}});
}

void GASettings::RemovePlatformAt(int index) {
    // The index must be within the list, since erase does not check it. Later entries move down by
    // one: after removing index 0, the entry at 2 is found at 1, so indexes fetched earlier must
    // be looked up again.
    platforms.erase(platforms.begin() + index);
}

void GASettings::UpdateGameKey(int index, std::string key) {
    // The -1 that IndexOf gives for a missing platform becomes a huge unsigned index here, so at()
    // throws std::out_of_range and no entry is changed. The two setters below behave the same way.
    platforms.at(static_cast<std::size_t>(index)).gameKey = std::move(key);
}

void GASettings::UpdateSecretKey(int index, std::string key) {
    platforms.at(static_cast<std::size_t>(index)).secretKey = std::move(key);
}

void GASettings::SetBuild(int index, std::string build) {
    platforms.at(static_cast<std::size_t>(index)).build = std::move(build);
}

void GameAnalyticsClient::Awake() {
    engine().DontDestroyOnLoad(gameObject());
}

GameAnalyticsKit& GameAnalyticsKit::Get() {
    return engine::Engine::Current().System<GameAnalyticsKit>();
}

void GameAnalyticsKit::SubscribeAdNetworkImpressions() {
    // Without this guard a second call would add a second set of listeners, and each impression
    // would be submitted twice.
    if (_listening) return;
    _listening = true;
    _record.Add("subscribeAdNetworkImpressions");
    AdNetworkKit& network = AdNetworkKit::Get();
    // Pairs the address of each event with its format text, so the loop subscribes to the
    // network's own events and not to copies.
    for (auto [revenuePaid, format] : {std::pair{&network.Interstitial.OnAdRevenuePaid, "INTER"},
                                        {&network.Rewarded.OnAdRevenuePaid, "REWARDED"},
                                        {&network.AppOpen.OnAdRevenuePaid, "APPOPEN"},
                                        {&network.Banner.OnAdRevenuePaid, "BANNER"},
                                        {&network.MRec.OnAdRevenuePaid, "MREC"}}) {
        // The flags are checked in Submit when an impression arrives, not now. Subscribing before
        // Initialize therefore works, but impressions paid before it are dropped.
        revenuePaid->Subscribe([this, format](const AdNotice& notice) {
            Submit("adImpression", {{"format", format},
                                    {"adUnitId", notice.adUnitId},
                                    {"network", notice.facts.networkName},
                                    {"placement", notice.facts.placement},
                                    {"revenue", notice.facts.revenue}});
        });
    }
}

void GameAnalyticsKit::SetEnabledEventSubmission(bool enabled) {
    _submissionEnabled = enabled;
    _record.Add("setEnabledEventSubmission", {{"enabled", enabled}});
}

void GameAnalyticsKit::Initialize() {
    // Later calls do nothing, so settings changed after the first one do not reach the record.
    if (_initialized) return;
    _initialized = true;
    engine::Json platforms = engine::Json::array();
    for (const GAPlatformEntry& entry : settings.platforms)
        platforms.push_back({{"platform", entry.platform},
                             {"gameKey", entry.gameKey},
                             {"secretKeySet", !entry.secretKey.empty()},
                             {"build", entry.build}});
    _record.Add("initialize", {{"platforms", platforms},
                               {"infoLogBuild", settings.infoLogBuild},
                               {"infoLogEditor", settings.infoLogEditor},
                               {"submitFpsAverage", settings.submitFpsAverage},
                               {"submitFpsCritical", settings.submitFpsCritical}});
}

void GameAnalyticsKit::AddProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                           std::string_view progression02, std::optional<int> score) {
    engine::Json args = {
        {"status", NameOf(status)}, {"progression01", progression01}, {"progression02", progression02}};
    // A score of 0 is recorded; only an absent score leaves the key out.
    if (score) args["score"] = *score;
    Submit("progressionEvent", std::move(args));
}

void GameAnalyticsKit::AddDesignEvent(std::string_view eventId, float value) {
    Submit("designEvent", {{"eventId", eventId}, {"value", value}});
}

void GameAnalyticsKit::AddDesignEvent(std::string_view eventId, const TextFields& fields) {
    // A list of pairs keeps the caller's order and any repeated keys, which an object keyed by
    // name would not.
    engine::Json map = engine::Json::array();
    for (const auto& [key, value] : fields) map.push_back({key, value});
    Submit("designEvent", {{"eventId", eventId}, {"fields", map}});
}

void GameAnalyticsKit::AddAdEvent(GAAdAction action, GAAdType type, std::string_view sdkName,
                                  std::string_view placement) {
    Submit(
        "adEvent",
        {{"action", NameOf(action)}, {"type", NameOf(type)}, {"sdkName", sdkName}, {"placement", placement}});
}

void GameAnalyticsKit::Submit(std::string_view name, engine::Json args) {
    // Dropped events are not queued, so turning submission on later does not bring them back.
    if (!_initialized || !_submissionEnabled) return;
    _record.Add(name, std::move(args));
}

REGISTER_COMPONENT(GameAnalyticsClient);

}  // namespace clientkits
