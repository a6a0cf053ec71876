/*
 * Runs in two phases. InitializeCallbacks registers the remote defaults and subscribes;
 * InitializeModule later starts the client kit, passes on consent and session parameters, and then
 * sends retention and renews the saved counters. Ad impressions arrive separately through
 * Impression, which sends per-format events and feeds RevenueStep. The batch fields and the remote
 * revenue values are the state these paths share, while the preferences carry counts and sent
 * marks from one run to the next.
 */
#include "kit/services/LNAdjust.h"

#include <array>

#include "kit/core/LNDebugSettings.h"
#include "kit/core/LNMain.h"
#include "kit/core/ValueText.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNMMPManager.h"
#include "kit/services/LNRemoteConfig.h"
#include "platform/clientkits/AdjustKit.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/storage/Prefs.h"

namespace Lumeno::MMP {

using Analytics::ImpressionFormat;
using clientkits::AdjustKit;
using RemoteConfig::LNRemoteConfig;

namespace {

// Ties a day to the preference that marks it as sent and to its token. The token is a member
// pointer, so the table can be constexpr while the text is read from the settings at the time of
// sending.
struct RetentionDay {
    int day;
    std::string_view key;
    std::string LNAdjustSettings::*token;
};

constexpr std::array<RetentionDay, 4> kRetentionDays{{
    {1, "AdjustTokenRet1", &LNAdjustSettings::AdjustTokenRet1},
    {3, "AdjustTokenRet3", &LNAdjustSettings::AdjustTokenRet3},
    {5, "AdjustTokenRet5", &LNAdjustSettings::AdjustTokenRet5},
    {7, "AdjustTokenRet7", &LNAdjustSettings::AdjustTokenRet7},
}};

// The invariant culture keeps the decimal sign in the log the same whatever the device's language.
std::string Text(double value) {
    return Core::DoubleText(value, engine::Culture::Invariant());
}

}  // namespace

Core::ILNModuleParent* LNAdjust::Parent() const {
    return &LNMMPManager::Instance();
}

engine::Color LNAdjust::LogColor() const {
    return Core::LNDebugSettings::settings().Adjust;
}

void LNAdjust::InitializeCallbacks() {
    // Together these defaults mean one record per impression with its revenue unchanged: 0.01
    // gives 1 * 0.01 + 0 = 0.01.
    LNRemoteConfig::AddDefaultValue(RC_SANDBOX, 0);
    LNRemoteConfig::AddDefaultValue(RC_REV_EVENT_FREQ, 1);
    LNRemoteConfig::AddDefaultValue(RC_REV_AMOUNT_MULT, 1);
    LNRemoteConfig::AddDefaultValue(RC_REV_AMOUNT_INCR, 0);
    _start = LNMMPManager::Instance().Callbacks().Initialization.Subscribe(*this, [this] { Initialize(); });
    // The values are read whatever the result flag says. Until this handler runs the frequency is
    // 0 and RevenueStep only accumulates.
    _remoteValues =
        LNRemoteConfig::Callbacks().OnInitialized.Subscribe(*this, [this](bool) { ReadRemoteValues(); });
    _impressions.Subscribe(*this, [this](ImpressionFormat format, const Mediation::MediationAdInfo& adInfo) {
        Impression(format, adInfo);
    });
}

void LNAdjust::ClearInitialization() {
    // Existing is used so that clearing does not create a manager merely to unsubscribe from it.
    if (auto* manager = LNMMPManager::Existing()) manager->Callbacks().Initialization.Unsubscribe(_start);
    _impressions.Unsubscribe();
}

void LNAdjust::ReadRemoteValues() {
    _revenueFrequency = LNRemoteConfig::GetIntValue(RC_REV_EVENT_FREQ);
    _revenueMultiplier = LNRemoteConfig::GetDoubleValue(RC_REV_AMOUNT_MULT);
    _revenueIncrement = LNRemoteConfig::GetDoubleValue(RC_REV_AMOUNT_INCR);
}

void LNAdjust::InitializeModule() {
    const bool sandbox = LNRemoteConfig::GetBooleanValue(RC_SANDBOX);
    const auto environment =
        sandbox ? clientkits::AdjustEnvironment::Sandbox : clientkits::AdjustEnvironment::Production;
    Log("Environment: " + std::string(clientkits::NameOf(environment)));
    const LNAdjustSettings& settings = LNAdjustSettings::settings();
    // A token made only of blanks becomes empty here and counts as missing.
    const std::string appToken(Core::TrimBlanks(settings.AppToken));
    if (appToken.empty()) {
        LogError("No app token in the attribution settings: the attribution kit is not started");
        // Completion must be reported on this path too. The return skips the kit, retention and
        // the saved counters.
        InitializationComplete(false);
        return;
    }
    clientkits::AdjustConfig config(appToken, environment);
    config.SetLogLevel(settings.logLevel);
    config.SetAttributionChangedDelegate(
        [handle = engine::Handle<LNAdjust>(this)](const clientkits::AdjustAttribution& attribution) {
            // The kit keeps this delegate and may call it when the component is gone; the handle
            // then gives null and the change is dropped.
            if (LNAdjust* self = handle.Get()) self->AttributionChanged(attribution.network);
        },
        ModuleName());
    config.SetPreinstallTrackingEnabled(true);
    config.SetSendInBackground(settings.sendInBackground);
    AdjustKit& kit = AdjustKit::Get();
    kit.Start(config);

    const Consent::GDPRStatus& consent = Consent::LNAuthorizationTracking::GdprStatus();
    kit.TrackThirdPartySharing(consent.targetedAdvertising);
    const auto& test = LNRemoteConfig::CurrentABTest();
    // The parameter is set even without a test, so sessions outside a test carry "none" and not a
    // missing value.
    kit.AddSessionCallbackParameter(SESSION_KEY_AB_TEST, test ? test->Name() : std::string(NO_AB_TEST));
    Core::LNMain& root = Core::LNMain::Instance();
    kit.AddSessionCallbackParameter(Core::LNMain::RC_LUMENO_ENABLED, root.ModuleVersion());
    // Only a refusal is passed on; with analytics consent the kit gets no measurement call.
    if (!consent.analytics) kit.TrackMeasurementConsent(false);
    InitializationComplete(true);

    // Zeroed on the first connection only, so later runs keep the stored value.
    if (root.IsFirstConnection()) engine::Prefs::SetInt(PREF_PLAYTIME, 0);
    // SendRetention and UpdateSavedCounters read these two fields, so they must be set before both
    // calls.
    _daysSinceFirstConnection = root.DaysSinceFirstConnection();
    _daysSinceLastConnection = root.DaysSinceLastConnection();
    SendRetention();
    UpdateSavedCounters();
    engine::Log::Info("[Lumeno] Attribution started");
}

// Sends a day's token when the player starts the game exactly that many days after the first
// connection. A start on day 3 sends AdjustTokenRet3, a second start that day finds the key and
// sends nothing, and a start on day 4 matches no row.
void LNAdjust::SendRetention() {
    for (const RetentionDay& retention : kRetentionDays) {
        if (_daysSinceFirstConnection != retention.day || engine::Prefs::HasKey(retention.key)) continue;
        engine::Prefs::SetInt(retention.key, retention.day);
        TrackToken(LNAdjustSettings::settings().*retention.token);
    }
}

// Renews the counters at start. The session count begins at 0 and rises by one for each further
// start with zero days since the last connection, so the third such session stores 2.
void LNAdjust::UpdateSavedCounters() {
    _sessionsToday = engine::Prefs::HasKey(PREF_SESSIONS) && _daysSinceLastConnection == 0
                         ? engine::Prefs::GetInt(PREF_SESSIONS) + 1
                         : 0;
    engine::Prefs::SetInt(PREF_SESSIONS, _sessionsToday);
    // Rewarded views are counted per run, so a total left by the previous run is cleared before it
    // is read back.
    if (engine::Prefs::HasKey(PREF_REWARDED_VIEWS)) engine::Prefs::SetInt(PREF_REWARDED_VIEWS, 0);
    _rewardedViews = engine::Prefs::GetInt(PREF_REWARDED_VIEWS);
    engine::Prefs::SetInt(PREF_SESSION_LENGTH, 0);
}

void LNAdjust::TrackToken(const std::string& token) {
    AdjustKit::Get().TrackEvent({token, std::nullopt, {}});
}

// Sends the event with an explicit revenue of 0.0, whereas TrackToken leaves revenue unset. The
// ad's real revenue goes out through RevenueStep, so an amount here would count it twice.
void LNAdjust::TrackZeroRevenue(const std::string& token) {
    clientkits::AdjustEvent event{token, std::nullopt, {}};
    event.SetRevenue(0.0, std::string(CURRENCY));
    AdjustKit::Get().TrackEvent(event);
}

// Interstitial and rewarded impressions have events of their own; the revenue step runs for any
// format.
void LNAdjust::Impression(ImpressionFormat format, const Mediation::MediationAdInfo& adInfo) {
    if (format == ImpressionFormat::Interstitial)
        TrackZeroRevenue(LNAdjustSettings::settings().AdjustEventInterID);
    if (format == ImpressionFormat::Rewarded) CountRewardedView();
    RevenueStep(adInfo);
}

void LNAdjust::CountRewardedView() {
    const LNAdjustSettings& settings = LNAdjustSettings::settings();
    // The total is taken from the preference and written back at once, so the stored count and the
    // field agree before the milestones are compared.
    _rewardedViews = engine::Prefs::GetInt(PREF_REWARDED_VIEWS) + 1;
    engine::Prefs::SetInt(PREF_REWARDED_VIEWS, _rewardedViews);
    TrackZeroRevenue(settings.AdjustEventRewardedID);
    const std::pair<int, const std::string*> milestones[] = {{settings.nbRV1, &settings.nbRV1Token},
                                                             {settings.nbRV2, &settings.nbRV2Token},
                                                             {settings.nbRV3, &settings.nbRV3Token},
                                                             {settings.nbRV4, &settings.nbRV4Token},
                                                             {settings.nbRV5, &settings.nbRV5Token}};
    // Equality makes a milestone fire on one view only: with nbRV1 at 5, the fifth view sends its
    // token and the sixth does not. Milestones that share a number all send on that view.
    for (const auto& [views, token] : milestones)
        if (_rewardedViews == views) TrackToken(*token);
}

// Adds the impression to the batch and sends one record when the batch is full. With a frequency
// of 3, the first two impressions return early and the third sends the sum and empties the batch.
void LNAdjust::RevenueStep(const Mediation::MediationAdInfo& adInfo) {
    ++_batchImpressions;
    _batchRevenue += adInfo.Revenue;
    // At or past the frequency: impressions counted before remote configuration set it close the batch
    // at the next one instead of never.
    if (_revenueFrequency <= 0 || _batchImpressions < _revenueFrequency) return;
    // The multiplier scales the whole batch, while the increment is added once per record in
    // hundred-thousandths. Three impressions of 0.01 with multiplier 1.2 and increment 50 give
    // 0.036 + 0.0005 = 0.0365.
    const double amount = _revenueMultiplier * _batchRevenue + _revenueIncrement / 100000.0;
    const bool plain = _revenueFrequency == 1 && static_cast<int>(_revenueMultiplier) == 1 &&
                       static_cast<int>(_revenueIncrement) == 0;
    // With a frequency above 1 a record may sum ads of different networks, units and placements,
    // so all three fields carry the placeholder.
    const std::string placeholder(PLACEHOLDER);
    AdjustKit::Get().TrackAdRevenue(
        {std::string(REVENUE_SOURCE), amount, std::string(CURRENCY), plain ? adInfo.NetworkName : placeholder,
         plain ? adInfo.AdUnitIdentifier : placeholder, plain ? adInfo.Placement() : placeholder});
    Log("Revenue sent: frequency " + std::to_string(_revenueFrequency) + ", multiplier " +
        Text(_revenueMultiplier) + ", increment " + Text(_revenueIncrement) + ", accumulated " +
        Text(_batchRevenue) + ", amount " + Text(amount));
    // Cleared only after the record and the log line, which both use the accumulated values.
    _batchImpressions = 0;
    _batchRevenue = 0.0;
}

// The network name becomes part of the event id: "Organic" gives "Attribution_Organic" with value
// 0. Without an analytics manager the event is dropped.
void LNAdjust::AttributionChanged(const std::string& network) {
    Log("Attribution changed");
    Analytics::LNAnalytics::NewDesignEvent(std::string(ATTRIBUTION_EVENT_PREFIX) + network, 0.0f);
}

REGISTER_COMPONENT(LNAdjust);

}  // namespace Lumeno::MMP
