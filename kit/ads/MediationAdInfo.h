// The facts of one served ad. Its placement never reads empty: an empty
// placement reads and is stored as the default placement name.
#pragma once

#include <string>

namespace Lumeno::Mediation {

class MediationAdInfo {
public:
    static constexpr const char* DEFAULT_PLACEMENT = "default";

    MediationAdInfo() { Reset(); }
    MediationAdInfo(std::string adUnitIdentifier, std::string adFormat, std::string networkName,
                    std::string networkPlacement, std::string placement, std::string creativeIdentifier,
                    double revenue, std::string revenuePrecision);

    const std::string& Placement() const { return _placement; }
    void SetPlacement(std::string placement);

    void Set(const MediationAdInfo& other);
    void Reset();
    std::string ToString() const;

    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeIdentifier;
    double Revenue = 0.0;
    std::string RevenuePrecision;

private:
    std::string _placement = DEFAULT_PLACEMENT;
};

}  // namespace Lumeno::Mediation
