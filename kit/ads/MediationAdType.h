// The five ad formats of mediation; their names appear in log lines.
#pragma once

#include <cstdint>
#include <string_view>

namespace Lumeno::Mediation {

enum class MediationAdType : std::int32_t {
    Interstitial = 0,
    Rewarded = 1,
    Banner = 2,
    MREC = 3,
    AppOpen = 4
};

constexpr std::string_view ToString(MediationAdType type) {
    switch (type) {
        case MediationAdType::Interstitial:
            return "Interstitial";
        case MediationAdType::Rewarded:
            return "Rewarded";
        case MediationAdType::Banner:
            return "Banner";
        case MediationAdType::MREC:
            return "MREC";
        case MediationAdType::AppOpen:
            return "AppOpen";
    }
    return "Unknown";
}

}  // namespace Lumeno::Mediation
