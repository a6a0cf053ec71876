/*
 * Records Firebase calls and answers dependency checks with a scripted status. A check waits in a
 * list until AfterUpdate finds its time has come, so its continuation runs from there and not from
 * inside the request. Event logging ends in the list overload, which is where the collection
 * switch is applied.
 */
#include "platform/clientkits/FirebaseKit.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace clientkits {

std::string_view NameOf(DependencyStatus status) {
    static constexpr std::string_view names[] = {
        "Available",          "UnavailableDisabled",       "UnavailableInvalid",
        "UnavailableMissing", "UnavailableUpdateRequired", "UnavailableOther"};
    return names[static_cast<int>(status)];
}

FirebaseKit& FirebaseKit::Get() {
    return engine::Engine::Current().System<FirebaseKit>();
}

void FirebaseKit::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    _record.Add("checkAndFixDependencies");
    // Unscaled time keeps the answer coming when game time is slowed or paused. A check asked for
    // at 10.0 is due at 10.3.
    _checks.push_back({engine::Time::unscaledTime() + CHECK_SECONDS, std::move(continuation)});
}

void FirebaseKit::AfterUpdate(float) {
    const double now = engine::Time::unscaledTime();
    // Due checks are moved out before any continuation runs, because a continuation may ask for
    // another check and so grow _checks.
    std::vector<PendingCheck> due;
    std::erase_if(_checks, [&](PendingCheck& check) {
        if (check.dueAt > now) return false;
        due.push_back(std::move(check));
        return true;
    });
    for (PendingCheck& check : due) {
        // The status is read now, not at the request, so a script change made while a check waits
        // still affects its answer.
        _record.Add("dependencyStatus", {{"status", NameOf(_scriptedStatus)}});
        if (check.continuation) check.continuation(_scriptedStatus);
    }
}

void FirebaseKit::SetAnalyticsCollectionEnabled(bool enabled) {
    _collectionEnabled = enabled;
    _record.Add("setAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void FirebaseKit::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    LogEvent(name, {{std::string(parameterName), std::string(value)}});
}

void FirebaseKit::LogEvent(std::string_view name, std::string_view parameterName, double value) {
    LogEvent(name, {{std::string(parameterName), value}});
}

void FirebaseKit::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
    // Events logged while collection is off are dropped, not held back until it is on again.
    if (!_collectionEnabled) return;
    engine::Json listed = engine::Json::array();
    for (const FirebaseParameter& parameter : parameters)
        std::visit([&](const auto& value) { listed.push_back({parameter.name, value}); }, parameter.value);
    _record.Add("logEvent", {{"name", name}, {"parameters", listed}});
}

}  // namespace clientkits
