// One request to the publisher's tracking endpoint: the compact JSON body
// with its fields in the wire order, every value as text, and its headers,
// signed over the exact bytes of the body.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace Lumeno::Analytics {

struct TrackingDevice {
    std::string idfa;
    std::string bundleId;
    std::int64_t sessionId = 0;
    std::string os;
    std::string build;
    std::string model;
};

struct TrackingRequest {
    static constexpr std::string_view PATH = "/v1/tracking";
    static constexpr std::string_view CLIENT_HEADER = "X-Lumeno-Client";
    static constexpr std::string_view CLIENT_VALUE = "LumenoSDK";
    static constexpr std::string_view AUTHORIZATION_HEADER = "Authorization";
    static constexpr std::string_view AUTHORIZATION_SCHEME = "Lumeno ";
    static constexpr std::string_view AUTHORIZATION_SEPARATOR = ":";
    static constexpr std::string_view MODEL_HEADER = "X-Device-Model";

    std::string body;
    std::vector<engine::HttpHeader> headers;

    // `apiKey` and the token key never leave this request: neither is logged.
    static TrackingRequest Build(const TrackingDevice& device, std::string_view eventName,
                                 std::string_view value, std::int64_t unixSeconds, std::string_view apiKey);
};

// The device model as a header value: without line breaks or other control characters.
std::string HeaderSafe(std::string_view text);

}  // namespace Lumeno::Analytics
