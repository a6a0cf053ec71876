/*
 * Connects the mediation layer to the ad network's client kit. Starting the module builds the list
 * of ad units from the settings, passes consent and key to the kit, starts it and reports its
 * configuration; the kit's own event then completes the module. From there data flows both ways:
 * kit notifications are filtered by unit id and become calls on the matching unit, while show
 * requests are given a unit id and handed to the shared ShowAd. The list LNMediationAds is the
 * common state that loading, hiding and the duplicate check walk through.
 */
#include "kit/ads/LNMax.h"

#include <algorithm>

#include "kit/ads/LNMediationMaxAppOpenAd.h"
#include "kit/ads/LNMediationMaxBannerAd.h"
#include "kit/ads/LNMediationMaxInterstitialAd.h"
#include "kit/ads/LNMediationMaxMrecAd.h"
#include "kit/ads/LNMediationMaxRewardedAd.h"
#include "kit/ads/MaxLoadingEventsReporter.h"
#include "kit/core/LNDebugSettings.h"
#include "kit/services/LNAnalytics.h"
#include "platform/device/Device.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Mediation {

using clientkits::AdNetworkKit;

namespace {
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text that is empty or all whitespace becomes an empty string here, which the additional
    // units treat as a blank id. Otherwise " ab " gives first 1 and last 2, so a length of 2.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

MediationAdInfo LNMax::LNAdInfo(const clientkits::AdFacts& facts) {
    return MediationAdInfo(facts.adUnitId, facts.format, facts.networkName, facts.networkPlacement,
                           facts.placement, facts.creativeId, facts.revenue, facts.revenuePrecision);
}

// The events belong to a whole ad format, so every bound unit hears the notices of its siblings
// too. Each handler therefore compares ids before it acts. The handlers hold the unit by reference
// and are subscribed with the unit as their owner.
void LNMax::BindUnit(LNMediationAdAbstract& unit, AdNetworkKit::FormatEvents& events) {
    using clientkits::AdErrorNotice;
    using clientkits::AdNotice;
    // The unit's id is read when a notice arrives, not when the handlers are bound.
    auto mine = [&unit](const std::string& id) { return id == unit.AdUnitId(); };
    events.OnAdLoaded.Subscribe(unit, [&unit, mine](const AdNotice& n) {
        if (mine(n.adUnitId)) unit.TriggerLoadedEvent(LNAdInfo(n.facts));
    });
    events.OnAdDisplayed.Subscribe(unit, [&unit, mine](const AdNotice& n) {
        if (mine(n.adUnitId)) unit.TriggerDisplayedEvent(LNAdInfo(n.facts));
    });
    events.OnAdHidden.Subscribe(unit, [&unit, mine](const AdNotice& n) {
        if (mine(n.adUnitId)) unit.TriggerClosedEvent();
    });
    events.OnAdClicked.Subscribe(unit, [&unit, mine](const AdNotice& n) {
        if (mine(n.adUnitId)) unit.TriggerClickedEvent();
    });
    events.OnAdRevenuePaid.Subscribe(unit, [&unit, mine](const AdNotice& n) {
        if (mine(n.adUnitId)) {
            unit.TriggerImpressionEvent(LNAdInfo(n.facts));
        } else {
            // With two units bound to the same format, one payment triggers the impression on the
            // unit it belongs to and this log line for the other, so the line alone is no sign of
            // lost revenue.
            Instance().Log("Revenue paid for " + n.adUnitId + ", not for " + unit.AdUnitId());
        }
    });
    events.OnAdLoadFailed.Subscribe(unit, [&unit, mine](const AdErrorNotice& n) {
        if (mine(n.adUnitId)) unit.TriggerLoadFailedEvent();
    });
    events.OnAdDisplayFailed.Subscribe(unit, [&unit, mine](const AdErrorNotice& n) {
        if (!mine(n.adUnitId)) return;
        unit.TriggerDisplayFailedEvent();
        Instance().LogWarning("The network could not display " + n.adUnitId + ": " + n.error.message);
    });
}

// View units get no displayed, hidden or display-failed handlers; load, click, revenue and load
// failure are what is passed on here.
void LNMax::BindViewUnit(LNMediationAdAbstract& unit, AdNetworkKit::ViewEvents& events) {
    using clientkits::AdErrorNotice;
    using clientkits::AdNotice;
    auto mine = [&unit](const std::string& id) { return id == unit.AdUnitId(); };
    events.OnAdLoaded.Subscribe(unit, [&unit, mine](const AdNotice& n) {
        // The kit gives latency in milliseconds and the unit takes seconds: 1500 becomes 1.5. The
        // cast comes before the division to keep the fraction.
        if (mine(n.adUnitId))
            unit.TriggerViewLoadedEvent(LNAdInfo(n.facts),
                                        static_cast<float>(n.facts.waterfall.latencyMillis) / 1000.0f);
    });
    events.OnAdClicked.Subscribe(unit, [&unit, mine](const AdNotice& n) {
        if (mine(n.adUnitId)) unit.TriggerClickedEvent();
    });
    events.OnAdRevenuePaid.Subscribe(unit, [&unit, mine](const AdNotice& n) {
        if (mine(n.adUnitId)) unit.TriggerImpressionEvent(LNAdInfo(n.facts));
    });
    events.OnAdLoadFailed.Subscribe(unit, [&unit, mine](const AdErrorNotice& n) {
        if (!mine(n.adUnitId)) return;
        unit.TriggerLoadFailedEvent();
        Instance().LogWarning("The network could not load " + n.adUnitId + ": " + n.error.message);
    });
}

engine::Color LNMax::LogColor() const {
    return Core::LNDebugSettings::settings().ApplovinMax;
}

void LNMax::InitializeCallbacks() {
    LNMediationAbstract::InitializeCallbacks();
    MaxLoadingEventsReporter::Instance().Initialize();
    // Consent may be settled after the kit was started, so each initialization event of the
    // consent module sends the current answers again. InitializeModule sends them as well, for the
    // case where consent was settled earlier.
    _onGdprInitialized =
        AdsConsent::Callbacks().OnInitialized.Subscribe(*this, [this](bool) { UpdateConsent(); });
    AdNetworkKit& kit = AdNetworkKit::Get();
    kit.OnRewardedInterstitialRevenuePaid.Subscribe(*this,
                                                    [](const clientkits::AdNotice& n) { LNAdInfo(n.facts); });
    // A cross-promotion payment is not matched to any unit in the list; it goes straight to the
    // impression handling under its own ad type.
    kit.OnCrossPromoRevenuePaid.Subscribe(*this, [this](const clientkits::AdNotice& n) {
        CrosspromoImpressionValidated(std::string(CROSSPROMO_AD_TYPE), LNAdInfo(n.facts));
    });
}

void LNMax::ClearInitialization() {
    LNMediationAbstract::ClearInitialization();
    AdsConsent::Callbacks().OnInitialized.Unsubscribe(_onGdprInitialized);
}

// The order matters: the units are created and the consent and key are handed over before
// InitializeSdk, so the kit does not start without them.
void LNMax::InitializeModule() {
    InitializeMediationAds();
    AdNetworkKit& kit = AdNetworkKit::Get();
    // A second start keeps the existing subscription; another one would report completion twice
    // for a single kit event.
    if (!_onSdkInitialized)
        _onSdkInitialized = kit.OnSdkInitialized.Subscribe(
            *this, [this](bool) { InitializationComplete(AdNetworkKit::Get().IsInitialized()); });
    UpdateConsent();
    kit.SetSdkKey(LNApplovinMaxSettings::settings().sdkKey);
    kit.InitializeSdk();
    LogConfig();
}

void LNMax::UpdateConsent() {
    Log("Passing the user's consent to the network");
    AdNetworkKit& kit = AdNetworkKit::Get();
    // Consent and do-not-sell are opposites: without full consent the kit receives false here and
    // true for do-not-sell.
    kit.SetHasUserConsent(AdsConsent::HasFullConsent());
    kit.SetIsAgeRestrictedUser(false);
    kit.SetDoNotSell(!AdsConsent::HasFullConsent());
    // Without full consent the device is not named, and a name given before is withdrawn.
    kit.SetUserId(AdsConsent::HasFullConsent() ? engine::Device::deviceUniqueIdentifier() : std::string());
}

bool LNMax::AddUnit(IMediationAdUnit* unit) {
    // A null unit and a taken id both give false, so a caller that wants to warn about a duplicate
    // has to rule out null first.
    if (!unit || IsTaken(unit->AdUnitId())) return false;
    LNMediationAds.emplace_back(unit->AdUnitId(), unit);
    return true;
}

bool LNMax::IsTaken(const std::string& id) const {
    // Formats are not compared, so one id cannot serve both a banner and an MREC unit.
    return std::ranges::any_of(LNMediationAds, [&](const auto& e) { return e.first == id; });
}

void LNMax::InitializeMediationAds() {
    if (!LNMediationAds.empty()) return;  // a start after a failure keeps the units it made
    const LNApplovinMaxSettings& settings = LNApplovinMaxSettings::settings();
    _interstitialAd = LNMediationAdAbstract::Initialize<LNMediationMaxInterstitialAd>(
        Trimmed(settings.DefaultInterstitialId()));
    _rewardedAd =
        LNMediationAdAbstract::Initialize<LNMediationMaxRewardedAd>(Trimmed(settings.DefaultRewardedId()));
    _bannerAd =
        LNMediationAdAbstract::Initialize<LNMediationMaxBannerAd>(Trimmed(settings.DefaultBannerId()));
    _appOpenAd =
        LNMediationAdAbstract::Initialize<LNMediationMaxAppOpenAd>(Trimmed(settings.DefaultAppOpenId()));
    _mrecAd = LNMediationAdAbstract::Initialize<LNMediationMaxMrecAd>(Trimmed(settings.DefaultMrecId()));
    // This order becomes the order of the list, which LoadAds later follows. A null unit is passed
    // over without a warning.
    for (IMediationAdUnit* unit : std::initializer_list<IMediationAdUnit*>{_interstitialAd, _rewardedAd,
                                                                           _bannerAd, _appOpenAd, _mrecAd}) {
        if (unit && !AddUnit(unit))
            LogWarning("Unit " + unit->AdUnitId() + " is configured twice; the first is kept");
    }

    // Additional units come after the defaults, so a default unit wins when both name the same id.
    for (const LNAdUnit& entry : settings.AdditionalUnitIds) {
        if (entry.platform != AdUnitPlatform::Android) continue;
        const std::string id = Trimmed(entry.unitId);
        if (id.empty()) {
            LogWarning("An additional unit has a blank id; skipped");
            continue;
        }
        // Tested before InitializeAd, so no unit object is created for an id that is already in
        // use.
        if (IsTaken(id)) {
            LogWarning("Additional unit " + id + " is already configured; skipped");
            continue;
        }
        if (IMediationAdUnit* unit = InitializeAd(entry)) {
            AddUnit(unit);
        } else {
            LogWarning("Additional unit " + id + " is " + std::string(ToString(entry.adType)) +
                       ", which has no additional units; skipped");
        }
    }
}

IMediationAdUnit* LNMax::InitializeAd(const LNAdUnit& entry) {
    const std::string id = Trimmed(entry.unitId);
    switch (entry.adType) {
        case MediationAdType::Interstitial:
            return LNMediationAdAbstract::Initialize<LNMediationMaxInterstitialAd>(id);
        case MediationAdType::Rewarded:
            return LNMediationAdAbstract::Initialize<LNMediationMaxRewardedAd>(id);
        case MediationAdType::Banner:
            return LNMediationAdAbstract::Initialize<LNMediationMaxBannerAd>(id);
        case MediationAdType::MREC:
            return LNMediationAdAbstract::Initialize<LNMediationMaxMrecAd>(id);
        // App-open ends here, as it has only a default unit; the null makes the caller log a
        // warning and go on with the next entry.
        default:
            return nullptr;
    }
}

void LNMax::LogConfig() {
    AdNetworkKit& kit = AdNetworkKit::Get();
    // The kit's own entry goes in first, so a network that reported the name "MaxSdk" would count
    // as a duplicate.
    std::vector<std::pair<std::string, Analytics::CustomFields>> entries{
        {"MaxSdk", {{"version", kit.Version()}}}};
    for (const auto& network : kit.MediatedNetworks()) {
        if (std::ranges::any_of(entries, [&](const auto& e) { return e.first == network.name; })) {
            LogWarning("Mediated network " + network.name + " is listed twice; the first is kept");
            continue;
        }
        entries.push_back(
            {network.name, {{"adapterVersion", network.adapterVersion}, {"sdkVersion", network.sdkVersion}}});
    }
    for (const auto& [name, fields] : entries) {
        Analytics::LNAnalytics::NewDesignEvent(std::string(EVENT_CONFIG_PREFIX) + name, fields, 0.0f);
        Log("Config: " + name);
        // std::get throws when the value holds another type, so fields added to these entries must
        // be strings.
        for (const auto& [key, value] : fields) Log("  " + key + " = " + std::get<std::string>(value));
    }
}

// A requested id takes precedence over the default unit's id, and it is passed on without checking
// that it is in the list.
std::string LNMax::DefaultIdOr(const IMediationAdUnit* unit, const std::string& requested) {
    if (!requested.empty()) return requested;
    return unit ? unit->AdUnitId() : std::string();  // no default unit: any ready unit of the format serves
}

void LNMax::ShowInterstitialAd(const ShowRequest& request) {
    ShowAd(MediationAdType::Interstitial, DefaultIdOr(_interstitialAd, request.unitId), request.placementName,
           request.callback);
}

void LNMax::ShowRewardedAd(const ShowRequest& request) {
    ShowAd(MediationAdType::Rewarded, DefaultIdOr(_rewardedAd, request.unitId), request.placementName,
           request.callback);
}

void LNMax::ShowAppOpenAd(const ShowRequest& request) {
    ShowAd(MediationAdType::AppOpen, DefaultIdOr(_appOpenAd, request.unitId), request.placementName,
           request.callback);
}

void LNMax::ShowMrecAd(const ShowRequest& request) {
    ShowAd(MediationAdType::MREC, DefaultIdOr(_mrecAd, request.unitId), request.placementName,
           request.callback);
}

void LNMax::ShowBannerAd(const BannerRequest& request) {
    // No result callback goes along with a banner, unlike the other formats.
    ShowAd(MediationAdType::Banner, DefaultIdOr(_bannerAd, request.unitId), request.placementName, {});
}

void LNMax::HideBannerAd() {
    // Default and additional banners are all hidden, so the caller need not know which one is
    // showing.
    for (auto& [id, unit] : LNMediationAds)
        if (unit->adType() == MediationAdType::Banner) unit->Hide();
}

void LNMax::HideMrecAd() {
    for (auto& [id, unit] : LNMediationAds)
        if (unit->adType() == MediationAdType::MREC) unit->Hide();
}

void LNMax::LoadAll(MediationAdType type) {
    for (auto& [id, unit] : LNMediationAds)
        if (unit->adType() == type) unit->Load();
}

void LNMax::LoadAds() {
    Log("Loading every ad unit");
    // Asks the units in list order, whatever their format: the defaults first, then the additional
    // ones.
    for (auto& [id, unit] : LNMediationAds) unit->Load();
}

void LNMax::LoadInterstitials() {
    LoadAll(MediationAdType::Interstitial);
}
void LNMax::LoadRewarded() {
    LoadAll(MediationAdType::Rewarded);
}

void LNMax::ShowMediationDebugger() const {
    AdNetworkKit::Get().ShowMediationDebugger();
}

REGISTER_COMPONENT(LNMax);

}  // namespace Lumeno::Mediation
