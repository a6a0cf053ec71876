#include "kit/core/VersionComparer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/core/LNMain.h"
#include "kit/core/ModuleLogger.h"
#include "kit/core/ValueText.h"

namespace Lumeno::Core {

namespace {
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}
}  // namespace

VersionOrder VersionComparer::CompareVersions(std::string_view first, std::string_view second) {
    if (first == second) return VersionOrder::Equal;
    const auto a = SplitAtDots(first);
    const auto b = SplitAtDots(second);
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const auto x = ParseInt(a[i]);
        const auto y = ParseInt(b[i]);
        if (!x || !y) {
            ModuleLogger::LogWarning(LNMain::MODULE_NAME,
                                     "Versions '" + std::string(first) + "' and '" + std::string(second) +
                                         "' cannot be compared: '" + std::string(x ? b[i] : a[i]) +
                                         "' is not a number");
            return VersionOrder::Equal;
        }
        if (*x > *y) return VersionOrder::FirstIsGreater;
        if (*x < *y) return VersionOrder::SecondIsGreater;
    }
    return VersionOrder::Equal;
}

}  // namespace Lumeno::Core
