/*
 * Fills, copies, clears and prints the facts of one served ad. The placement is private and is
 * written through SetPlacement or set to the default outright, which keeps it from being empty;
 * the other fields are public and hold whatever callers put there.
 */
#include "kit/ads/MediationAdInfo.h"

#include <utility>

#include "kit/core/ValueText.h"
#include "platform/device/Culture.h"

namespace Lumeno::Mediation {

MediationAdInfo::MediationAdInfo(std::string adUnitIdentifier, std::string adFormat, std::string networkName,
                                 std::string networkPlacement, std::string placement,
                                 std::string creativeIdentifier, double revenue, std::string revenuePrecision)
    : AdUnitIdentifier(std::move(adUnitIdentifier)),
      AdFormat(std::move(adFormat)),
      NetworkName(std::move(networkName)),
      NetworkPlacement(std::move(networkPlacement)),
      CreativeIdentifier(std::move(creativeIdentifier)),
      Revenue(revenue),
      RevenuePrecision(std::move(revenuePrecision)) {
    // Goes through the setter instead of the initializer list, so that an empty argument is
    // replaced here too.
    SetPlacement(std::move(placement));
}

void MediationAdInfo::SetPlacement(std::string placement) {
    // For example, "" is stored as "default", while "shop" is stored unchanged.
    _placement = placement.empty() ? std::string(DEFAULT_PLACEMENT) : std::move(placement);
}

void MediationAdInfo::Set(const MediationAdInfo& other) {
    *this = other;
}

void MediationAdInfo::Reset() {
    AdUnitIdentifier.clear();
    AdFormat.clear();
    NetworkName.clear();
    NetworkPlacement.clear();
    CreativeIdentifier.clear();
    RevenuePrecision.clear();
    _placement = DEFAULT_PLACEMENT;
    Revenue = 0.0;
}

std::string MediationAdInfo::ToString() const {
    return "[AdInfo unit: " + AdUnitIdentifier + ", format: " + AdFormat + ", network: " + NetworkName +
           ", network placement: " + NetworkPlacement + ", creative: " + CreativeIdentifier +
           ", placement: " + _placement +
           ", revenue: " + Core::DoubleText(Revenue, engine::Culture::Invariant()) +
           ", precision: " + RevenuePrecision + "]";
}

}  // namespace Lumeno::Mediation
