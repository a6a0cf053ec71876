// What the HTTP client hands back once a request has ended.
#pragma once

#include <string>

namespace engine {

struct HttpResponse {
    long status = 0;    // 0 when no answer arrived
    std::string body;   // what arrived, possibly cut short when `error` is set
    std::string error;  // empty exactly when the request succeeded

    // A 2xx answer that arrived whole. A transfer that broke off after a 2xx
    // status line (time-out, dropped connection) is a failure.
    bool Success() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace engine
