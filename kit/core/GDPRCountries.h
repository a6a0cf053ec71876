// Whether the consent rules apply where the device is, and the lookup of that place.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "kit/core/UserLocation.h"
#include "platform/net/HttpResponse.h"

namespace Lumeno::Core {

class GDPRCountries {
public:
    static constexpr std::string_view GEOLOCATION_URL = "https://ipapi.co/json/";
    static constexpr std::string_view COUNTRY_KEY = "country_code";
    static constexpr std::string_view REGION_KEY = "region_code";
    static constexpr double GEOLOCATION_TIMEOUT_SECONDS = 10.0;

    static std::span<const std::string_view> GetCountryCodesGDPR();
    static bool isGDPRApplied(const UserLocation& location);
    // Calls back on the main thread once the lookup has ended; an empty location when it failed.
    static void GetLocalisationCode(std::function<void(UserLocation)> callback);
    // The same lookup at another geolocation address (a setting of the provider).
    static void GetLocalisationCode(std::string_view url, std::function<void(UserLocation)> callback);
    // The location in a geolocation answer; empty, with an error log, for a failure or an unreadable body.
    static UserLocation ReadLocation(const engine::HttpResponse& response);
};

}  // namespace Lumeno::Core
