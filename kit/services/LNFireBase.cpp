/*
 * Sends the kit's analytics events to Firebase. Collection is switched off while the callbacks are
 * being attached, and initialization completes once the dependency check is done. From then on
 * each event handler cleans the names, brings Firebase's collection switch in line with the
 * consent record and logs the event. Ad impressions are first turned into design events with
 * custom fields, so they are not logged by a separate route.
 */
#include "kit/services/LNFireBase.h"

#include <type_traits>
#include <variant>
#include <vector>

#include "kit/core/LNDebugSettings.h"
#include "kit/core/ValueText.h"
#include "kit/services/LNAPIManager.h"
#include "kit/services/LNAnalytics.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNFirebaseDependencyChecker.h"
#include "kit/services/LNGameAnalytics.h"
#include "platform/clientkits/FirebaseKit.h"
#include "platform/engine/ComponentRegistry.h"

namespace Lumeno::Analytics {

using clientkits::FirebaseKit;
using clientkits::FirebaseParameter;

namespace {

// Numbers go as numbers, whatever the device's number format; texts and switches as text.
std::variant<std::string, double> ParameterValue(const FieldValue& value) {
    // Text values go through ValidEventName too, so separator marks inside a value are replaced
    // just as they are in a name.
    return std::visit(
        [&](const auto& v) -> std::variant<std::string, double> {
            using V = std::decay_t<decltype(v)>;
            // decay_t strips const and the reference so that the types compare exactly. A bool
            // matches none of the three and takes the text branch, although the cast would have
            // accepted it.
            if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, double>)
                return static_cast<double>(v);
            else
                return LNFireBase::ValidEventName(FieldText(value, engine::Culture::Invariant()));
        },
        value);
}

std::string_view FormatText(ImpressionFormat format) {
    switch (format) {
        case ImpressionFormat::Interstitial:
            return LNFireBase::FORMAT_INTERSTITIAL;
        case ImpressionFormat::Banner:
            return LNFireBase::FORMAT_BANNER;
        case ImpressionFormat::Rewarded:
            return LNFireBase::FORMAT_REWARDED;
        case ImpressionFormat::Crosspromo:
            return LNFireBase::FORMAT_CROSSPROMO;
        case ImpressionFormat::Mrec:
            return LNFireBase::FORMAT_MREC;
    }
    // Reached only by a value outside the listed formats, such as one cast from an integer.
    return LNFireBase::FORMAT_INTERSTITIAL;
}

}  // namespace

// Replaces first the event id separator and then the field separator, both by the same mark. An
// empty name stays empty, which is why callers that need a name check the result with Named.
std::string LNFireBase::ValidEventName(std::string_view eventName) {
    std::string name = Core::ReplaceAll(std::string(eventName), LNAnalytics::EVENT_ID_SEPARATOR,
                                        LNGameAnalytics::REPLACEMENT_MARK);
    return Core::ReplaceAll(std::move(name), LNAPIManager::FIELD_SEPARATOR,
                            LNGameAnalytics::REPLACEMENT_MARK);
}

// Called at initialization and right before each LogEvent, so a change of consent during the run
// takes effect with the next event. The switch is set only when it differs from the consent flag.
void LNFireBase::UpdateConsentStatus() {
    FirebaseKit& kit = FirebaseKit::Get();
    const bool consented = Consent::LNAuthorizationTracking::GdprStatus().analytics;
    if (kit.AnalyticsCollectionEnabled() != consented) kit.SetAnalyticsCollectionEnabled(consented);
}

engine::Color LNFireBase::LogColor() const {
    return Core::LNDebugSettings::settings().Firebase;
}

void LNFireBase::InitializeCallbacks() {
    LNAnalyticsAbstract::InitializeCallbacks();
    // Nothing is collected before the user's consent is known.
    FirebaseKit::Get().SetAnalyticsCollectionEnabled(false);
    // Impressions arrive with their format and ad details; the format becomes its Firebase text
    // here, before runCallback builds the event.
    _impressions.Subscribe(*this, [this](ImpressionFormat format, const Mediation::MediationAdInfo& adInfo) {
        runCallback(FormatText(format), adInfo);
    });
}

void LNFireBase::ClearInitialization() {
    LNAnalyticsAbstract::ClearInitialization();
    _impressions.Unsubscribe();
    // The checker is asked for with Existing and may be absent, in which case there is nothing to
    // detach from.
    if (auto* checker = LNFirebaseDependencyChecker::Existing())
        checker->OnDependencyResolved.Unsubscribe(_dependencyResolved);
}

void LNFireBase::Init() {
    LNFirebaseDependencyChecker& checker = LNFirebaseDependencyChecker::Instance();
    // If the dependency check has already finished, completion is reported at once; otherwise the
    // handler below does it when the check ends. Both paths apply the consent flag before
    // reporting completion, so collection is set correctly by the time others learn that the
    // module is ready.
    if (checker.StatusChecked) {
        UpdateConsentStatus();
        InitializationComplete(true);
        return;
    }
    _dependencyResolved = checker.OnDependencyResolved.Subscribe(*this, [this](clientkits::DependencyStatus) {
        UpdateConsentStatus();
        InitializationComplete(true);
    });
}

// The revenue is handed over as it is, not as text, so that ParameterValue can keep it a number.
// The closing 0.0f fills the event value, which DesignEventDictio does not take.
void LNFireBase::runCallback(std::string_view format, const Mediation::MediationAdInfo& adInfo) {
    SendDesignEventDictio({std::string(FirebaseKit::EventAdImpression),
                           {{std::string(KEY_AD_PLATFORM), std::string(AD_PLATFORM)},
                            {std::string(KEY_SOURCE), adInfo.NetworkName},
                            {std::string(KEY_UNIT_NAME), adInfo.AdUnitIdentifier},
                            {std::string(KEY_FORMAT), std::string(format)},
                            {std::string(KEY_CURRENCY), std::string(CURRENCY)},
                            {std::string(FirebaseKit::ParameterValue), adInfo.Revenue}},
                           0.0f});
}

// Tests the cleaned name and logs a warning when it is empty; what is left out then is up to the
// caller.
bool LNFireBase::Named(const std::string& name, std::string_view what) const {
    if (!name.empty()) return true;
    LogWarning("A " + std::string(what) + " without a name is not sent");
    return false;
}

// Level, sub-level and score travel as one text in the level name parameter, always in that order.
// Level 3, sub-level 2 and score 50 become 3, 2 and 50 with the separator between them. An empty
// sub-level leaves two separators in a row, so the score remains the third part.
void LNFireBase::ProgressionEvent(const ProgressionEventArgs& e) {
    UpdateConsentStatus();
    const std::string separator(PROGRESSION_SEPARATOR);
    FirebaseKit::Get().LogEvent(ValidEventName(NameOf(e.status)), FirebaseKit::ParameterLevelName,
                                e.level + separator + e.subLevel + separator + std::to_string(e.score));
}

void LNFireBase::DesignEventSimple(const std::string& eventId, float eventValue) {
    // The prefix is joined on before cleaning, so separator marks in the prefix are replaced as
    // well.
    const std::string name = ValidEventName(std::string(DESIGN_EVENT_PREFIX) + eventId);
    UpdateConsentStatus();
    FirebaseKit::Get().LogEvent(name, FirebaseKit::ParameterValue, static_cast<double>(eventValue));
}

void LNFireBase::DesignEventDictio(const std::string& eventId, const CustomFields& customFields) {
    const std::string name = ValidEventName(eventId);
    // An empty event name drops the whole event, while an empty parameter name in the loop below
    // drops just that parameter and the rest are still sent.
    if (!Named(name, "design event")) return;
    std::vector<FirebaseParameter> parameters;
    for (const auto& [key, value] : customFields) {
        std::string parameterName = ValidEventName(key);
        // The name is checked before it is moved into the list; after the move its content can no
        // longer be relied on.
        if (Named(parameterName, "parameter of " + name))
            parameters.push_back({std::move(parameterName), ParameterValue(value)});
    }
    UpdateConsentStatus();
    FirebaseKit::Get().LogEvent(name, parameters);
}

void LNFireBase::AdEvent(const AdEventArgs& e) {
    const std::string action = std::string(LNGameAnalytics::AD_EVENT_PREFIX) + std::string(NameOf(e.action));
    // CreateEventId builds one id from action, ad type and placement, and ValidEventName then
    // replaces the separators in it. Action and type are therefore part of the event's name, and
    // the ad SDK's name is the single parameter sent with it.
    const std::string name =
        ValidEventName(LNAnalytics::CreateEventId({action, NameOf(e.type), e.adPlacement}));
    UpdateConsentStatus();
    FirebaseKit::Get().LogEvent(name, LNGameAnalytics::SDK_NAME_KEY, e.adSdkName);
}

REGISTER_COMPONENT(LNFireBase);

}  // namespace Lumeno::Analytics
