/*
 * Starts the GameAnalytics kit once a scene client and both Android keys are found, and passes the
 * game's progression, design and ad events to it. The three senders that call the kit first bring
 * its submission flag in line with the consent record, then clean their texts with ValidString. Ad
 * events outside the kit's own range are turned into design events and take that same path.
 */
#include "kit/services/LNGameAnalytics.h"

#include "kit/core/LNDebugSettings.h"
#include "kit/core/ValueText.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "platform/clientkits/GameAnalyticsKit.h"
#include "platform/device/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace Lumeno::Analytics {

using clientkits::GameAnalyticsKit;

namespace {

constexpr std::string_view kAndroid = "Android";

// Actions and formats 1 to 6 have a GameAnalytics name of their own.
bool HasAdEventName(AdAction action, AdType type) {
    // The enums are tested by number: action 6 with type 6 passes, while a 0 or a 7 in either
    // makes AdEvent send a design event instead.
    const int a = static_cast<int>(action);
    const int t = static_cast<int>(type);
    return a >= 1 && a <= 6 && t >= 1 && t <= 6;
}

}  // namespace

// Gives "undefined" for an empty text and turns each space into an underscore, so "level 1"
// becomes "level_1". A text of one space is not empty and becomes "_".
std::string LNGameAnalytics::ValidString(std::string_view str) {
    if (str.empty()) return std::string(DEFAULT_TEXT);
    return Core::ReplaceAll(std::string(str), INVALID_MARK, REPLACEMENT_MARK);
}

void LNGameAnalytics::AddOrUpdatePlatform(std::string_view platform, std::string gameKey,
                                          std::string secretKey) {
    clientkits::GASettings& settings = GameAnalyticsKit::Get().settings;
    if (!settings.HasPlatform(platform)) settings.AddPlatform(std::string(platform));
    // Looked up after the platform is added, so the index exists. A second call for the same
    // platform updates its entry and adds no other.
    const int index = settings.IndexOf(platform);
    settings.UpdateGameKey(index, std::move(gameKey));
    settings.UpdateSecretKey(index, std::move(secretKey));
    settings.SetBuild(index, engine::Application::Info().version);
}

void LNGameAnalytics::RemovePlatform(std::string_view platform) {
    // This lookup may give null, and then there is nothing to remove.
    GameAnalyticsKit* kit = engine::Engine::FindCurrentSystem<GameAnalyticsKit>();
    if (kit && kit->settings.HasPlatform(platform))
        kit->settings.RemovePlatformAt(kit->settings.IndexOf(platform));
}

engine::Color LNGameAnalytics::LogColor() const {
    return Core::LNDebugSettings::settings().GameAnalytics;
}

void LNGameAnalytics::Init() {
    if (initStarted) {
        LogWarning("GameAnalytics is already starting");
        return;
    }
    // Set before the checks below, so a later call returns early even if this one ends for want of
    // a client or a key.
    initStarted = true;
    if (!engine().FindObjectOfType<clientkits::GameAnalyticsClient>()) {
        LogError("No GameAnalytics object in the scene: nothing is sent");
        InitializationComplete(false);
        return;
    }
    const auto& keys = LNGameAnalyticsSettings::settings();
    // Trimmed first, so that a key made only of blanks counts as missing.
    std::string gameKey(Core::TrimBlanks(keys.gameAnalyticsAndroidGameKey));
    std::string secretKey(Core::TrimBlanks(keys.gameAnalyticsAndroidSecretKey));
    if (gameKey.empty() || secretKey.empty()) {
        // Without both keys the service would refuse every event, so the kit is not started.
        LogError("The GameAnalytics game key or secret key is missing from the settings: nothing is sent");
        InitializationComplete(false);
        return;
    }
    AddOrUpdatePlatform(kAndroid, std::move(gameKey), std::move(secretKey));
    GameAnalyticsKit& kit = GameAnalyticsKit::Get();
    kit.settings.infoLogBuild = false;
    kit.settings.infoLogEditor = false;
    kit.settings.submitFpsAverage = true;
    kit.settings.submitFpsCritical = true;
    kit.SubscribeAdNetworkImpressions();
    // Set before Initialize, so the kit starts with the current analytics choice.
    kit.SetEnabledEventSubmission(Consent::LNAuthorizationTracking::GdprStatus().analytics);
    kit.Initialize();
    InitializationComplete(true);
}

void LNGameAnalytics::ClearInitialization() {
    LNAnalyticsAbstract::ClearInitialization();
    RemovePlatform(engine::Application::Info().platform);
}

void LNGameAnalytics::FollowAnalyticsConsent() {
    GameAnalyticsKit& kit = GameAnalyticsKit::Get();
    const bool consented = Consent::LNAuthorizationTracking::GdprStatus().analytics;
    // The kit is called only when the choice has changed since the last event.
    if (kit.EventSubmissionEnabled() != consented) kit.SetEnabledEventSubmission(consented);
}

void LNGameAnalytics::ProgressionEvent(const ProgressionEventArgs& e) {
    FollowAnalyticsConsent();
    // A status other than Complete or Fail is sent as Start.
    const auto status = e.status == ProgressionStatus::Complete ? clientkits::GAProgressionStatus::Complete
                        : e.status == ProgressionStatus::Fail   ? clientkits::GAProgressionStatus::Fail
                                                                : clientkits::GAProgressionStatus::Start;
    // A score of -1 means none and leaves the optional empty; a score of 0 is still sent.
    std::optional<int> score;
    if (e.score != -1) score = e.score;
    GameAnalyticsKit::Get().AddProgressionEvent(status, ValidString(e.level), ValidString(e.subLevel), score);
}

void LNGameAnalytics::DesignEventSimple(const std::string& eventId, float eventValue) {
    FollowAnalyticsConsent();
    GameAnalyticsKit::Get().AddDesignEvent(ValidString(eventId), eventValue);
}

void LNGameAnalytics::DesignEventDictio(const std::string& eventId, const CustomFields& customFields) {
    FollowAnalyticsConsent();
    GameAnalyticsKit::TextFields fields;
    // The invariant culture keeps the text of a number the same whatever the device's language.
    for (const auto& [key, value] : customFields)
        fields.emplace_back(ValidString(key), ValidString(FieldText(value, engine::Culture::Invariant())));
    GameAnalyticsKit::Get().AddDesignEvent(ValidString(eventId), fields);
}

void LNGameAnalytics::AdEvent(const AdEventArgs& e) {
    if (HasAdEventName(e.action, e.type)) {
        FollowAnalyticsConsent();
        // The kit's numbering starts one lower, so action 1 becomes 0 and type 6 becomes 5. The
        // range check above must hold before these casts.
        GameAnalyticsKit::Get().AddAdEvent(
            static_cast<clientkits::GAAdAction>(static_cast<int>(e.action) - 1),
            static_cast<clientkits::GAAdType>(static_cast<int>(e.type) - 1), ValidString(e.adSdkName),
            ValidString(e.adPlacement));
        return;
    }
    // The event id joins "Ad" plus the action's name, the type's name and the placement; the SDK
    // name travels as a field. Consent is not refreshed here because DesignEventDictio does it.
    const std::string action = std::string(AD_EVENT_PREFIX) + std::string(NameOf(e.action));
    DesignEventDictio(LNAnalytics::CreateEventId({action, NameOf(e.type), e.adPlacement}),
                      {{std::string(SDK_NAME_KEY), e.adSdkName}});
}

REGISTER_COMPONENT(LNGameAnalytics);

}  // namespace Lumeno::Analytics
