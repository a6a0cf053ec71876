// One HTTP request on a libcurl easy handle: its options, the buffers curl
// reads from and writes into, and the response once curl reports it done.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/net/CurlHandles.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace engine {

using HttpRequestId = std::uint64_t;

class HttpTransfer {
public:
    HttpTransfer(const CurlLibrary& curl, HttpRequestId id, HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    HttpRequestId Id() const { return _id; }
    // Why the request can't be sent; empty when it is ready for a multi handle.
    const std::string& SetupError() const { return _setupError; }
    CURL* Easy() const { return _easy.get(); }

    // Found from an easy handle that curl reports finished.
    static HttpTransfer* FromEasy(const CurlLibrary& curl, CURL* easy);

    // Called once, after curl has finished with the easy handle's transfer.
    HttpResponse Finish(CURLcode result);

private:
    static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* transfer);
    void Configure();

    const CurlLibrary& _curl;
    HttpRequestId _id;
    HttpRequest _request;
    EasyHandle _easy;
    HeaderList _headers;
    std::string _received;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::string _setupError;
};

}  // namespace engine
