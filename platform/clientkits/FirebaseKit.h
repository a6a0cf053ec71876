// Stand-in for the Firebase client kit: the dependency check (answered after a
// short while on the main thread, with the status a test or run scripts), the
// analytics collection switch and event logging with text, number or listed
// parameters. Events are kept in its record while collection is on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/clientkits/KitCallRecord.h"
#include "platform/engine/EngineSystem.h"

namespace clientkits {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther
};

std::string_view NameOf(DependencyStatus status);

struct FirebaseParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class FirebaseKit final : public engine::EngineSystem {
public:
    static constexpr std::string_view EventAdImpression = "ad_impression";
    static constexpr std::string_view ParameterLevelName = "level_name";
    static constexpr std::string_view ParameterValue = "value";
    // Unscaled seconds before the dependency check answers.
    static constexpr double CHECK_SECONDS = 0.3;

    // The kit of the running engine.
    static FirebaseKit& Get();

    // The answer of the next checks; Available unless told otherwise.
    void ScriptDependencyStatus(DependencyStatus status) { _scriptedStatus = status; }
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);

    void SetAnalyticsCollectionEnabled(bool enabled);
    bool AnalyticsCollectionEnabled() const { return _collectionEnabled; }

    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
    void LogEvent(std::string_view name, std::string_view parameterName, double value);
    void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters);

    const KitCallRecord& Record() const { return _record; }

    void AfterUpdate(float) override;

private:
    struct PendingCheck {
        double dueAt;
        std::function<void(DependencyStatus)> continuation;
    };

    KitCallRecord _record{"Firebase.jsonl"};
    DependencyStatus _scriptedStatus = DependencyStatus::Available;
    std::vector<PendingCheck> _checks;
    bool _collectionEnabled = true;
};

}  // namespace clientkits
