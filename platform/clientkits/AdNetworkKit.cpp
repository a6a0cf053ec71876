/*
 * Plays the part of an ad network by turning each request into a delayed callback in one queue,
 * which AfterUpdate empties once its time has come. Full-screen ads go from Load to a ready unit,
 * then through Show to Close, and only one can be up at a time. Banner and MREC views share the
 * queue but keep their own state in _views, where a delivered load can plan the next one. Outcomes
 * are mostly settled when a request is made, from the unit's scripted behaviour and whether the
 * kit is initialized, so InitializeSdk has to finish before a load that should fill.
 */
#include "platform/clientkits/AdNetworkKit.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace clientkits {

using engine::Log;

namespace {
// Seconds from a Show call to its notices. The displayed notice has the shorter delay and is
// queued first, so it comes before the revenue even when one long frame makes both due.
constexpr double kDisplayDelay = 0.1;
constexpr double kRevenueDelay = 0.2;
constexpr double kFailureDelay = 0.1;

std::string_view FormatName(AdNetworkFormat format) {
    switch (format) {
        case AdNetworkFormat::Interstitial:
            return "INTER";
        case AdNetworkFormat::Rewarded:
            return "REWARDED";
        case AdNetworkFormat::AppOpen:
            return "APPOPEN";
    }
    return "";
}

std::string_view PositionName(AdViewPosition position) {
    return position == AdViewPosition::BottomCenter ? "BottomCenter" : "Centered";
}

std::string ColorText(engine::Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}
}  // namespace

AdNetworkKit& AdNetworkKit::Get() {
    AdNetworkKit& kit = engine::Engine::Current().System<AdNetworkKit>();
    // The flag is set before the load, so a missing asset is looked for once and the default
    // settings stay. UseSettings sets it too, which keeps the asset from overwriting settings
    // given by hand.
    if (!kit._settingsRead) {
        kit._settingsRead = true;
        if (const auto* loaded = engine::Resources::Load<AdNetworkKitSettings>(AdNetworkKitSettings::PATH))
            kit._settings = *loaded;
    }
    return kit;
}

void AdNetworkKit::UseSettings(const AdNetworkKitSettings& settings) {
    _settings = settings;
    _settingsRead = true;
}

// Replaces the whole entry with the same id and merges nothing, so fields left alone in the new
// one fall back to their defaults. An empty id replaces the common entry in the same way.
void AdNetworkKit::Script(AdUnitBehaviour behaviour) {
    auto it = std::ranges::find(_settings.units, behaviour.unitId, &AdUnitBehaviour::unitId);
    if (it != _settings.units.end()) {
        *it = std::move(behaviour);
    } else {
        _settings.units.push_back(std::move(behaviour));
    }
}

// A unit's own entry wins wherever it stands in the list; otherwise the last entry with an empty
// id applies, and failing that the built-in defaults. The reference may point into
// _settings.units, so it must not be kept across Script or UseSettings. Queued callbacks therefore
// capture the values they need instead.
const AdUnitBehaviour& AdNetworkKit::BehaviourOf(std::string_view unitId) const {
    static const AdUnitBehaviour fallback;
    const AdUnitBehaviour* common = &fallback;
    for (const auto& behaviour : _settings.units) {
        if (behaviour.unitId == unitId) return behaviour;
        if (behaviour.unitId.empty()) common = &behaviour;
    }
    return *common;
}

AdNetworkKit::FormatEvents& AdNetworkKit::EventsOf(AdNetworkFormat format) {
    switch (format) {
        case AdNetworkFormat::Interstitial:
            return Interstitial;
        case AdNetworkFormat::Rewarded:
            return Rewarded;
        case AdNetworkFormat::AppOpen:
            break;
    }
    return AppOpen;
}

double AdNetworkKit::Now() {
    return engine::Time::unscaledTime();
}

// Nothing is delivered inside the call, even with a delay of 0: the callback waits for
// AfterUpdate, so callers can finish changing their state first.
void AdNetworkKit::Queue(double delaySeconds, std::function<void()> deliver) {
    _pending.push_back({Now() + delaySeconds, std::move(deliver)});
}

void AdNetworkKit::InitializeSdk() {
    if (_initialized || _initializing) return;
    _initializing = true;
    // Settled now rather than at delivery, so the key must be set before this call. After a
    // failure both flags are false again and InitializeSdk can be called once more.
    const bool succeeds = _settings.initSucceeds && !_sdkKey.empty();
    Queue(_settings.initSeconds, [this, succeeds] {
        _initializing = false;
        _initialized = succeeds;
        Log::Info(std::string("Ad network kit ") + (succeeds ? "initialized" : "failed to initialize"));
        OnSdkInitialized.Raise(succeeds);
    });
}

AdFacts AdNetworkKit::FactsFor(AdNetworkFormat format, std::string_view unitId,
                               std::string_view placement) const {
    const AdUnitBehaviour& behaviour = BehaviourOf(unitId);
    AdFacts facts;
    facts.adUnitId = std::string(unitId);
    facts.format = std::string(FormatName(format));
    facts.networkName = behaviour.networkName;
    facts.networkPlacement = behaviour.networkName + "-placement";
    facts.placement = std::string(placement);
    // Numbers the ad after those already served, so the first is "creative-1". Counting is left to
    // the callers: Show raises _served for full-screen ads and DeliverViewLoad for views.
    facts.creativeId = "creative-" + std::to_string(_served + 1);
    facts.revenue = behaviour.revenue;
    facts.revenuePrecision = "exact";
    facts.waterfall = {"default-waterfall", "", 0, {{behaviour.networkName, 0, behaviour.fill}}};
    return facts;
}

void AdNetworkKit::Load(AdNetworkFormat format, std::string_view unitId) {
    // Checked before the unit gets an entry in _units, so a refused load leaves no trace there.
    if (BehaviourOf(unitId).loadThrows)
        throw AdNetworkError("Ad network kit refused to load " + std::string(unitId));
    auto [it, added] = _units.try_emplace(std::string(unitId));
    UnitState& unit = it->second;
    unit.format = format;
    // A unit holds one ad at most. A second call while one is loading or waiting to be shown
    // queues nothing and raises no further notice.
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    const AdUnitBehaviour& behaviour = BehaviourOf(unitId);
    // With failedLoads at 2, the requests that find failuresDone at 0 and 1 fail and the one that
    // finds 2 fills. The count is never reset, so later loads pass this test as well.
    const bool fills = _initialized && behaviour.fill && unit.failuresDone >= behaviour.failedLoads;
    std::string id(unitId);
    Queue(behaviour.loadSeconds, [this, format, id, fills] {
        UnitState& state = _units[id];
        // Cleared before the event is raised, so a handler that hears of a failure can call Load
        // again at once.
        state.loading = false;
        if (fills) {
            state.ready = true;
            state.facts = FactsFor(format, id, "");
            EventsOf(format).OnAdLoaded.Raise(AdNotice{id, state.facts});
        } else {
            state.failuresDone += 1;
            AdError error{204, _initialized ? "No fill" : "Kit not initialized", "", {}};
            EventsOf(format).OnAdLoadFailed.Raise(AdErrorNotice{id, error, {}});
        }
    });
}

bool AdNetworkKit::IsReady(AdNetworkFormat format, std::string_view unitId) const {
    auto it = _units.find(unitId);
    return it != _units.end() && it->second.format == format && it->second.ready;
}

void AdNetworkKit::Show(AdNetworkFormat format, std::string_view unitId, std::string_view placement) {
    const AdUnitBehaviour& behaviour = BehaviourOf(unitId);
    if (behaviour.showThrows) throw AdNetworkError("Ad network kit refused to show " + std::string(unitId));
    std::string id(unitId);
    auto it = _units.find(unitId);
    const bool ready = it != _units.end() && it->second.format == format && it->second.ready;
    AdFacts facts = ready ? it->second.facts : FactsFor(format, unitId, placement);
    // A loaded ad got its facts with an empty placement, because the placement is only known when
    // it is shown.
    facts.placement = std::string(placement);
    // A failed show still uses up a ready ad, so the unit must be loaded again before another try.
    // The reasons are ranked: no ad ready, then another ad on screen, then the scripted failure.
    if (!ready || behaviour.displayFails || _shown) {
        if (ready) it->second.ready = false;
        const char* why = !ready ? "No ad ready" : _shown ? "Another ad is showing" : "Display failed";
        Queue(kFailureDelay, [this, format, id, facts, why] {
            EventsOf(format).OnAdDisplayFailed.Raise(AdErrorNotice{id, {-23, why, "", {}}, facts});
        });
        return;
    }
    it->second.ready = false;
    _served += 1;
    // The time on screen counts from the displayed notice, not from this call: 5 seconds end 5.1
    // seconds from now. A negative showSeconds becomes -1, which AfterUpdate skips when it looks
    // for an ad to close.
    const double closesAt =
        behaviour.showSeconds < 0.0f ? -1.0 : Now() + kDisplayDelay + behaviour.showSeconds;
    _shown = ShownAd{format, id, facts, closesAt, format == AdNetworkFormat::Rewarded && behaviour.rewards};
    Log::Info("Ad network kit shows " + std::string(FormatName(format)) + " " + id + " at '" +
              std::string(placement) + "'");
    ShowOverlay(format);
    // Both callbacks carry their own copies of the id and facts and do not look at _shown, so they
    // arrive even if the ad is closed before they are due.
    Queue(kDisplayDelay, [this, format, id, facts] {
        EventsOf(format).OnAdDisplayed.Raise(AdNotice{id, facts});
    });
    Queue(kRevenueDelay, [this, format, id, facts] {
        EventsOf(format).OnAdRevenuePaid.Raise(AdNotice{id, facts});
    });
}

float AdNetworkKit::ShownSecondsLeft() const {
    if (!_shown || _shown->closesAt < 0.0) return -1.0f;
    return static_cast<float>(std::max(0.0, _shown->closesAt - Now()));
}

void AdNetworkKit::CloseShownAd() {
    // Close reads _shown without checking it, so this test is what makes a call with no ad on
    // screen do nothing.
    if (_shown) Close();
}

void AdNetworkKit::ShowOverlay(AdNetworkFormat format) {
    // Without a template the ad still runs its full course; _overlay stays empty and UpdateOverlay
    // returns early.
    if (_settings.overlayTemplate.empty()) return;
    engine::Engine& world = engine::Engine::Current();
    engine::GameObject& overlay = world.Instantiate(engine::Prefab{_settings.overlayTemplate});
    world.DontDestroyOnLoad(overlay);
    _overlay = &overlay;
    for (engine::Text* text : overlay.GetComponentsInChildren<engine::Text>(true))
        if (text->gameObject().name() == "Format")
            text->SetText(format == AdNetworkFormat::Rewarded ? "Rewarded advertisement" : "Advertisement");
    for (engine::Button* button : overlay.GetComponentsInChildren<engine::Button>(true))
        if (button->gameObject().name() == "Close")
            button->onClick.Subscribe(*button, [this] { CloseShownAd(); });
    UpdateOverlay();
}

void AdNetworkKit::UpdateOverlay() {
    engine::GameObject* overlay = _overlay.Get();
    if (!overlay) return;
    const float left = ShownSecondsLeft();
    // Adding 0.999 before the cut to a whole number rounds up: 4.2 seconds left reads "Closes in 5
    // s", and 0 is reached only at the very end. An ad that never closes by itself shows no text.
    for (engine::Text* text : overlay->GetComponentsInChildren<engine::Text>(true))
        if (text->gameObject().name() == "Countdown")
            text->SetText(
                left < 0.0f ? "" : "Closes in " + std::to_string(static_cast<int>(left + 0.999f)) + " s");
}

// Needs an ad in _shown. The ad is moved out and both _shown and _overlay are cleared before any
// event is raised, so a handler may call Show for the next ad without being told that another is
// showing. The reward is raised before the hidden notice, so listeners know of it by the time the
// ad is gone.
void AdNetworkKit::Close() {
    ShownAd ad = std::move(*_shown);
    _shown.reset();
    if (engine::GameObject* overlay = _overlay.Get()) engine::Engine::Current().Destroy(*overlay);
    _overlay = {};
    FormatEvents& events = EventsOf(ad.format);
    if (ad.rewards) events.OnAdReceivedReward.Raise(RewardNotice{ad.unitId, "coins", 1, ad.facts});
    events.OnAdHidden.Raise(AdNotice{ad.unitId, ad.facts});
}

void AdNetworkKit::AfterUpdate(float) {
    const double now = Now();
    // Delivered in the order they were queued; a delivery may queue more.
    std::vector<Pending> due;
    // Due entries are moved to a list of their own first, since a callback that calls Queue would
    // otherwise grow _pending while it is being walked. What it adds waits for a later call, even
    // with no delay.
    std::erase_if(_pending, [&](Pending& p) {
        if (p.dueAt > now) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due) p.deliver();
    for (AdView* view : _views.DueForRefresh(now)) StartViewLoad(*view);
    // Closing comes after the deliveries, so displayed and revenue notices due in the same frame
    // go out before the hidden one.
    if (_shown && _shown->closesAt >= 0.0 && now >= _shown->closesAt) Close();
    UpdateOverlay();
    _views.UpdatePictures();
}

// Gives the view calls one place to record themselves before they reach the view. An empty
// argument is left out of the line. Automatic refreshes go straight to StartViewLoad and so are
// not recorded.
AdView& AdNetworkKit::ExistingView(AdViewFormat format, std::string_view unitId, std::string_view call,
                                   std::string_view argument) {
    std::string line =
        std::string(call) + " " + std::string(ViewFormatName(format)) + " " + std::string(unitId);
    if (!argument.empty()) line += " " + std::string(argument);
    _viewCalls.push_back(std::move(line));
    return _views.At(format, unitId);
}

void AdNetworkKit::CreateView(AdViewFormat format, std::string_view unitId, AdViewPosition position) {
    AdView& view = ExistingView(format, unitId, "Create", PositionName(position));
    view.position = position;
    StartViewLoad(view);
}

void AdNetworkKit::SetViewBackgroundColor(AdViewFormat format, std::string_view unitId, engine::Color color) {
    ExistingView(format, unitId, "Background", ColorText(color)).background = color;
}

void AdNetworkKit::StopViewAutoRefresh(AdViewFormat format, std::string_view unitId) {
    AdView& view = ExistingView(format, unitId, "StopAutoRefresh");
    // A load already under way still arrives, but DeliverViewLoad then plans no refresh after it.
    view.autoRefresh = false;
    view.refreshAt = -1.0;
}

void AdNetworkKit::LoadView(AdViewFormat format, std::string_view unitId) {
    StartViewLoad(ExistingView(format, unitId, "Load"));
}

void AdNetworkKit::StartViewAutoRefresh(AdViewFormat format, std::string_view unitId) {
    AdView& view = ExistingView(format, unitId, "StartAutoRefresh");
    view.autoRefresh = true;
    // While a load is running or before the first ad, nothing is planned here; DeliverViewLoad
    // sets the time when the ad arrives.
    if (view.hasAd && !view.loading) view.refreshAt = Now() + BehaviourOf(unitId).refreshSeconds;
}

void AdNetworkKit::SetViewPlacement(AdViewFormat format, std::string_view unitId,
                                    std::string_view placement) {
    ExistingView(format, unitId, "Placement", placement).placement = std::string(placement);
}

void AdNetworkKit::ShowView(AdViewFormat format, std::string_view unitId) {
    AdView& view = ExistingView(format, unitId, "Show");
    // Showing a view that is already up must not pay for the same ad twice. A view shown before it
    // has an ad is paid for in DeliverViewLoad instead.
    const bool wasShown = view.shown;
    view.shown = true;
    AdNetworkViews::ShowPicture(view, ViewTemplate(format));
    if (!wasShown && view.hasAd) PayViewRevenue(view);
}

void AdNetworkKit::HideView(AdViewFormat format, std::string_view unitId) {
    AdView& view = ExistingView(format, unitId, "Hide");
    // The ad and its refresh timer are kept, so the next ShowView has an ad at once and queues
    // revenue for it again.
    view.shown = false;
    AdNetworkViews::HidePicture(view);
}

const std::string& AdNetworkKit::ViewTemplate(AdViewFormat format) const {
    return format == AdViewFormat::Banner ? _settings.bannerTemplate : _settings.mrecTemplate;
}

void AdNetworkKit::StartViewLoad(AdView& view) {
    if (view.loading) return;
    view.loading = true;
    // No refresh is planned while a load runs, so AfterUpdate does not find the view due again
    // before the answer comes.
    view.refreshAt = -1.0;
    const AdUnitBehaviour& behaviour = BehaviourOf(view.unitId);
    const bool fills = _initialized && behaviour.fill && view.failuresDone >= behaviour.failedLoads;
    // Captures the format and id, not the view, which DeliverViewLoad looks up again when the load
    // is due.
    Queue(behaviour.loadSeconds,
          [this, format = view.format, id = view.unitId, fills, seconds = behaviour.loadSeconds] {
              DeliverViewLoad(format, id, fills, seconds);
          });
}

void AdNetworkKit::DeliverViewLoad(AdViewFormat format, const std::string& unitId, bool fills,
                                   float seconds) {
    AdView& view = _views.At(format, unitId);
    view.loading = false;
    ViewEvents& events = ViewEventsOf(format);
    if (!fills) {
        view.failuresDone += 1;
        AdError error{204, _initialized ? "No fill" : "Kit not initialized", "", {}};
        events.OnAdLoadFailed.Raise(AdErrorNotice{unitId, error, {}});
        return;
    }
    view.hasAd = true;
    // FactsFor knows only full-screen formats, so Interstitial merely fills the parameter and the
    // view's own format name replaces it below.
    view.facts = FactsFor(AdNetworkFormat::Interstitial, unitId, view.placement);
    _served += 1;
    view.facts.format = std::string(ViewFormatName(format));
    view.facts.waterfall.latencyMillis = static_cast<int>(seconds * 1000.0f);
    if (view.autoRefresh) view.refreshAt = Now() + BehaviourOf(unitId).refreshSeconds;
    // A view that goes up because of this load is paid for as it goes up.
    const bool wasShown = view.shown;
    events.OnAdLoaded.Raise(AdNotice{unitId, view.facts});
    if (wasShown) PayViewRevenue(view);
}

void AdNetworkKit::PayViewRevenue(const AdView& view) {
    // The notice is copied now, so a load that replaces the view's facts within the delay does not
    // change what is reported.
    Queue(kRevenueDelay, [this, format = view.format, notice = AdNotice{view.unitId, view.facts}] {
        ViewEventsOf(format).OnAdRevenuePaid.Raise(notice);
    });
}

std::vector<MediatedNetwork> AdNetworkKit::MediatedNetworks() const {
    std::vector<MediatedNetwork> networks;
    for (const auto& name : _settings.mediatedNetworks) networks.push_back({name, "1.0.0.0", "1.0.0"});
    return networks;
}

void AdNetworkKit::ShowMediationDebugger() const {
    Log::Info(std::string("Mediation debugger: kit ") + std::string(VERSION) +
              (_initialized ? ", initialized" : ", not initialized") + ", consent " +
              (_hasUserConsent ? "yes" : "no") + ", do not sell " + (_doNotSell ? "yes" : "no"));
    for (const auto& [id, unit] : _units) {
        Log::Info("Mediation debugger: " + std::string(FormatName(unit.format)) + " " + id +
                  (unit.ready     ? " ready"
                   : unit.loading ? " loading"
                                  : " idle") +
                  ", failed loads " + std::to_string(unit.failuresDone));
    }
    _views.ForEach([](const AdView& view) {
        // A view that has an ad reads as loaded even while a refresh is running, since hasAd is
        // tested first.
        Log::Info("Mediation debugger: " + std::string(ViewFormatName(view.format)) + " " + view.unitId +
                  (view.hasAd     ? " loaded"
                   : view.loading ? " loading"
                                  : " idle") +
                  (view.shown ? ", shown" : ""));
    });
}

}  // namespace clientkits
