#include "kit/services/AnalyticsTypes.h"

#include <array>

#include "kit/core/ValueText.h"

namespace Lumeno::Analytics {

namespace {

template <std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& names, int value) {
    return value >= 1 && value <= static_cast<int>(N) ? names[value - 1] : std::string_view("Undefined");
}

}  // namespace

std::string_view NameOf(ProgressionStatus status) {
    static constexpr std::array<std::string_view, 3> names{"Start", "Complete", "Fail"};
    return Lookup(names, static_cast<int>(status));
}

std::string_view NameOf(AdAction action) {
    static constexpr std::array<std::string_view, 9> names{"Clicked",   "FailedShow",     "Loaded",
                                                           "Request",   "RewardReceived", "Show",
                                                           "Undefined", "Dismissed",      "Impression"};
    return Lookup(names, static_cast<int>(action));
}

std::string_view NameOf(AdType type) {
    static constexpr std::array<std::string_view, 9> names{"Banner",    "Interstitial",  "OfferWall",
                                                           "Playable",  "RewardedVideo", "Video",
                                                           "Undefined", "AppOpen",       "MREC"};
    return Lookup(names, static_cast<int>(type));
}

std::string FieldText(const FieldValue& value, const engine::Culture& culture) {
    struct Visitor {
        const engine::Culture& culture;
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(bool flag) const { return Core::BoolText(flag); }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(float number) const { return Core::FloatText(number, culture); }
        std::string operator()(double number) const { return Core::DoubleText(number, culture); }
    };
    return std::visit(Visitor{culture}, value);
}

}  // namespace Lumeno::Analytics
