// Where the device is, as the geolocation lookup reports it.
#pragma once

#include <string>

namespace Lumeno::Core {

struct UserLocation {
    std::string countryCode;
    std::string regionCode;
    bool operator==(const UserLocation&) const = default;
};

}  // namespace Lumeno::Core
