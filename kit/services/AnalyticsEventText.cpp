#include "kit/core/ValueText.h"
#include "kit/services/LNAnalyticsAbstract.h"

namespace Lumeno::Analytics {

namespace {

constexpr std::string_view kOpen = "[", kSeparator = " | ", kClose = "]";

}  // namespace

std::string Describe(const ProgressionEventArgs& e) {
    return std::string(kOpen) + std::string(NameOf(e.status)) + std::string(kSeparator) + e.level +
           std::string(kSeparator) + e.subLevel + std::string(kSeparator) + std::to_string(e.score) +
           std::string(kClose);
}

std::string Describe(const DesignEventSimpleArgs& e) {
    return std::string(kOpen) + e.eventId + std::string(kSeparator) +
           Core::FloatText(e.value, engine::Culture::Invariant()) + std::string(kClose);
}

std::string Describe(const DesignEventDictioArgs& e) {
    std::string text =
        std::string(kOpen) + e.eventId + " = " + Core::FloatText(e.value, engine::Culture::Invariant());
    for (const auto& [key, value] : e.customFields)
        text += " {" + key + ": " + FieldText(value, engine::Culture::Invariant()) + "}";
    return text + std::string(kClose);
}

std::string Describe(const AdEventArgs& e) {
    return std::string(kOpen) + std::string(NameOf(e.action)) + std::string(kSeparator) +
           std::string(NameOf(e.type)) + std::string(kSeparator) + e.adSdkName + std::string(kSeparator) +
           e.adPlacement + std::string(kClose);
}

}  // namespace Lumeno::Analytics
