/*
 * Builds a JSON record around a single metric, writes it to text, then derives the token from that
 * text and places it in the headers. The body must be final before the token is made and must stay
 * unchanged afterwards, or the two no longer match.
 */
#include "kit/services/TrackingRequest.h"

#include "kit/core/JsonText.h"
#include "kit/core/LNIdentity.h"

namespace Lumeno::Analytics {

TrackingRequest TrackingRequest::Build(const TrackingDevice& device, std::string_view eventName,
                                       std::string_view value, std::int64_t unixSeconds,
                                       std::string_view apiKey) {
    Core::JsonNode metric = Core::JsonNode::object();
    metric["evt"] = std::string(eventName);
    metric["value"] = std::string(value);
    metric["ts"] = std::to_string(unixSeconds);
    Core::JsonNode record = Core::JsonNode::object();
    record["idfa"] = device.idfa;
    record["bundle_id"] = device.bundleId;
    record["session_id"] = std::to_string(device.sessionId);
    record["os"] = device.os;
    record["build"] = device.build;
    // An array even though each request carries one metric.
    record["metrics"] = Core::JsonNode::array({metric});

    TrackingRequest request;
    request.body = Core::JsonText::Write(record);
    const std::string token = Core::LNIdentity::CreateToken(request.body);
    // The authorization value joins scheme, key, separator and token: key "k" and token "t" give
    // "Lumeno k:t".
    request.headers = {
        {std::string(CLIENT_HEADER), std::string(CLIENT_VALUE)},
        {std::string(AUTHORIZATION_HEADER), std::string(AUTHORIZATION_SCHEME) + std::string(apiKey) +
                                                std::string(AUTHORIZATION_SEPARATOR) + token},
        {std::string(MODEL_HEADER), HeaderSafe(device.model)},
        {"Content-Type", "application/json"},
    };
    return request;
}

std::string HeaderSafe(std::string_view text) {
    std::string safe;
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fail the 0x20
        // test; as unsigned it is kept.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) safe += c;
    }
    return safe;
}

}  // namespace Lumeno::Analytics
