#include "kit/services/LNRemoteConfig.h"

#include <algorithm>

#include "kit/core/ValueText.h"
#include "kit/services/LNRemoteConfigManager.h"
#include "platform/engine/Log.h"

namespace Lumeno::RemoteConfig {

namespace {

LNRemoteConfigManager& Manager() {
    return LNRemoteConfigManager::Instance();
}

void ReportFailure(std::string_view key, std::string_view as, std::string_view why) {
    engine::Log::Error("[Lumeno] RemoteConfig: '" + std::string(key) + "' cannot be read as " +
                       std::string(as) + ": " + std::string(why));
}

const RemoteValue* Lookup(std::string_view key, std::string_view as) {
    const RemoteValue* value = Manager().GetValueByKey(key);
    if (!value) ReportFailure(key, as, "the key is not registered");
    return value;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

Core::ModuleCallbacks& LNRemoteConfig::Callbacks() {
    return Manager().Callbacks();
}

void LNRemoteConfig::AddDefaultValue(std::string_view key, RemoteValue value) {
    Manager().AddDefaultValue(key, std::move(value));
}

void LNRemoteConfig::AddDefaultValues(std::span<const std::pair<std::string, RemoteValue>> defaults) {
    Manager().AddDefaultValues(defaults);
}

void LNRemoteConfig::OverrideDefaultValue(std::string_view key, RemoteValue value) {
    Manager().OverrideDefaultValue(key, std::move(value));
}

std::optional<RemoteValue> LNRemoteConfig::GetValueByKey(std::string_view key) {
    if (const RemoteValue* value = Lookup(key, "a value")) return *value;
    return std::nullopt;
}

std::string LNRemoteConfig::GetStringValue(std::string_view key) {
    const RemoteValue* value = Lookup(key, "a text");
    return value ? ToText(*value, engine::Culture::Device()) : std::string();
}

int LNRemoteConfig::GetIntValue(std::string_view key) {
    const RemoteValue* value = Lookup(key, "an int");
    if (!value) return NUMBER_FAILURE;
    if (auto number = ToInt(*value)) return *number;
    ReportFailure(key, "an int", ToText(*value, engine::Culture::Device()));
    return NUMBER_FAILURE;
}

// A text that uses the invariant group separator as its only separator reads
// it as the decimal separator ("2,5" is 2.5), so values written in a
// comma-decimal culture read right.
double LNRemoteConfig::GetDoubleValue(std::string_view key) {
    const RemoteValue* value = Lookup(key, "a double");
    if (!value) return NUMBER_FAILURE;
    const engine::Culture invariant = engine::Culture::Invariant();
    std::string text = ToText(*value, engine::Culture::Device());
    ReplaceAll(text, DOUBLE_FILLER, "");
    if (text.find(invariant.decimalSeparator) == std::string::npos)
        std::ranges::replace(text, invariant.groupSeparator, invariant.decimalSeparator);
    if (auto number = Core::ParseNumber(text, invariant)) return *number;
    ReportFailure(key, "a double", text);
    return NUMBER_FAILURE;
}

// The text is turned from the device's number format into the invariant one in
// one pass, each character changed at most once.
float LNRemoteConfig::GetFloat(std::string_view key) {
    const RemoteValue* value = Lookup(key, "a float");
    if (!value) return NUMBER_FAILURE;
    const engine::Culture& device = engine::Culture::Device();
    const engine::Culture invariant = engine::Culture::Invariant();
    std::string text = ToText(*value, device);
    for (char& c : text) {
        if (c == device.decimalSeparator) {
            c = invariant.decimalSeparator;
        } else if (c == device.groupSeparator) {
            c = invariant.groupSeparator;
        }
    }
    if (auto number = Core::ParseNumber(text, invariant)) return static_cast<float>(*number);
    ReportFailure(key, "a float", text);
    return NUMBER_FAILURE;
}

bool LNRemoteConfig::GetBooleanValue(std::string_view key) {
    const RemoteValue* value = Lookup(key, "a bool");
    if (!value) return false;
    if (auto flag = ToBool(*value)) return *flag;
    const std::string text(Core::TrimBlanks(ToText(*value, engine::Culture::Device())));
    if (Core::EqualsIgnoringCase(text, TEXT_FALSE_1) || Core::EqualsIgnoringCase(text, TEXT_FALSE_2))
        return false;
    if (Core::EqualsIgnoringCase(text, TEXT_TRUE_1) || Core::EqualsIgnoringCase(text, TEXT_TRUE_2))
        return true;
    ReportFailure(key, "a bool", text);
    return false;
}

const std::optional<ABTestInfo>& LNRemoteConfig::CurrentABTest() {
    return Manager().CurrentABTest;
}

}  // namespace Lumeno::RemoteConfig
