/*
 * Looks up the device's country and region over HTTP and decides from a location whether the
 * consent rules apply. GetLocalisationCode passes the response to ReadLocation and the result to
 * the callback. A failed lookup yields an empty location, for which isGDPRApplied answers false.
 */
#include "kit/core/GDPRCountries.h"

#include <algorithm>
#include <array>
#include <string>

#include "kit/core/GDPRCountryCodes.h"
#include "kit/core/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpSystem.h"

namespace Lumeno::Core {

namespace {
using C = GDPRCountryCodes;
// Keep the size equal to the number of codes: a larger size would leave empty entries, and those
// would match the empty country code of a failed lookup.
constexpr std::array<std::string_view, 28> kGdprCountries = {
    C::AT, C::BE, C::BG, C::HR, C::CY, C::CZ, C::DK, C::EE, C::FI, C::FR, C::DE, C::GR, C::HU, C::IE,
    C::IT, C::LV, C::LT, C::LU, C::MT, C::NL, C::PL, C::PT, C::RO, C::SK, C::SI, C::ES, C::SE, C::GB};

std::string TextUnder(const JsonNode& body, std::string_view key) {
    // The type check matters because get would throw on a null or a number; such values read as
    // empty, like a missing key.
    auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::span<const std::string_view> GDPRCountries::GetCountryCodesGDPR() {
    return kGdprCountries;
}

bool GDPRCountries::isGDPRApplied(const UserLocation& location) {
    if (std::ranges::find(kGdprCountries, location.countryCode) != kGdprCountries.end()) return true;
    // The region counts only together with its country, so a location whose country code is CA
    // does not match.
    return location.countryCode == C::US && location.regionCode == GDPRRegionCodes::CA;
}

void GDPRCountries::GetLocalisationCode(std::function<void(UserLocation)> callback) {
    GetLocalisationCode(GEOLOCATION_URL, std::move(callback));
}

void GDPRCountries::GetLocalisationCode(std::string_view url, std::function<void(UserLocation)> callback) {
    // The handler owns the callback, since the answer can arrive after this method has returned.
    engine::HttpSystem::Client().Get(url, {}, GEOLOCATION_TIMEOUT_SECONDS,
                                     [callback = std::move(callback)](engine::HttpResponse response) {
                                         callback(ReadLocation(response));
                                     });
}

UserLocation GDPRCountries::ReadLocation(const engine::HttpResponse& response) {
    if (!response.Success()) {
        engine::Log::Error(
            "[Lumeno] The geolocation lookup failed: " +
            (response.error.empty() ? "status " + std::to_string(response.status) : response.error));
        return {};
    }
    std::string error = "it is not a JSON object";
    const auto body = JsonText::Parse(response.body, error);
    if (!body || !body->is_object()) {
        engine::Log::Error("[Lumeno] The geolocation answer cannot be read: " + error);
        return {};
    }
    return {TextUnder(*body, COUNTRY_KEY), TextUnder(*body, REGION_KEY)};
}

}  // namespace Lumeno::Core
