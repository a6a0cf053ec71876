// What the HTTP client is asked to send.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;  // sent as is, byte for byte (POST only)
    double timeoutSeconds = 10.0;
};

}  // namespace engine
