// The country and region codes the consent rules name.
#pragma once

#include <string_view>

namespace Lumeno::Core {

// Codes are compared exactly, so a location must carry them in upper case. US is used for the
// regional rule and is not in the GDPR list.
struct GDPRCountryCodes {
    static constexpr std::string_view AT = "AT", BE = "BE", BG = "BG", HR = "HR", CY = "CY", CZ = "CZ",
                                      DK = "DK", EE = "EE", FI = "FI", FR = "FR", DE = "DE", GR = "GR",
                                      HU = "HU", IE = "IE", IT = "IT", LV = "LV", LT = "LT", LU = "LU",
                                      MT = "MT", NL = "NL", PL = "PL", PT = "PT", RO = "RO", SK = "SK",
                                      SI = "SI", ES = "ES", SE = "SE", GB = "GB", US = "US";
};

// Regions are meaningful only within a country; isGDPRApplied compares CA after the country has
// matched US.
struct GDPRRegionCodes {
    static constexpr std::string_view CA = "CA";
};

}  // namespace Lumeno::Core
