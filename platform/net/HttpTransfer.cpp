/*
 * Prepares one libcurl easy handle from a request, collects the body as it arrives and turns the
 * outcome into an HttpResponse. The constructor runs Configure, and a non-empty setup error keeps
 * HttpClient from starting the transfer. libcurl then calls AppendBody with each piece, and
 * FromEasy leads from an ended handle back to its object for Finish. libcurl holds pointers to the
 * object, its request body and its error buffer, so the object must stay at one address while the
 * handle is in use.
 */
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// RFC 9110 token characters.
bool IsTokenChar(char c) {
    constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kSymbols.find(c) != std::string_view::npos;
}

bool IsValidName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), IsTokenChar);
}

// A line break in a value would let it start a header, or a request, of its own.
bool IsValidValue(std::string_view value) {
    // The length is given because the literal holds a NUL, at which the view would otherwise end.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// curl drops a header given as "Name:" with nothing after it; "Name;" sends it empty.
std::string HeaderLine(const HttpHeader& header) {
    return header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
}

// No transfer may wait without limit, so a missing or nonsensical time-out ends it at once.
long TimeoutMilliseconds(double seconds) {
    constexpr double kLongestSeconds = 24.0 * 60.0 * 60.0;
    // Written as a negated comparison so that NaN lands here too; the result is 1 because libcurl
    // reads 0 as no time-out.
    if (!(seconds >= 0.001)) return 1;
    // For example, 2.5 gives 2500, and 100000 seconds is cut to 86400, giving 86400000.
    return std::lround(std::min(seconds, kLongestSeconds) * 1000.0);
}

}  // namespace

HttpTransfer::HttpTransfer(const CurlLibrary& curl, HttpRequestId id, HttpRequest request)
    : _curl(curl),
      _id(id),
      _request(std::move(request)),
      _easy(curl.EasyInit(), EasyDeleter{&curl}),
      _headers(nullptr, HeaderListDeleter{&curl}) {
    if (!_easy) {
        _setupError = "Could not create an HTTP transfer";
        return;
    }
    Configure();
}

void HttpTransfer::Configure() {
    for (const HttpHeader& header : _request.headers) {
        if (!IsValidName(header.name)) {
            _setupError = "Invalid HTTP header name";
            return;
        }
        if (!IsValidValue(header.value)) {
            _setupError = "Invalid value for HTTP header \"" + header.name + "\"";
            return;
        }
        curl_slist* grown = _curl.SlistAppend(_headers.get(), HeaderLine(header).c_str());
        if (!grown) {
            _setupError = "Could not add HTTP header \"" + header.name + "\"";
            return;
        }
        // Appending to a non-empty list returns the same head, so the old pointer is let go first;
        // reset alone would free the list just grown.
        _headers.release();
        _headers.reset(grown);
    }

    CURL* easy = _easy.get();
    CURLcode code = CURLE_OK;
    const auto keep = [&code](CURLcode next) {
        // Keeps the first failure; later options are still set but cannot hide it.
        if (code == CURLE_OK) code = next;
    };
    keep(_curl.EasySetopt(easy, CURLOPT_URL, _request.url.c_str()));
    keep(_curl.EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
    keep(_curl.EasySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
    keep(_curl.EasySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
    keep(_curl.EasySetopt(easy, CURLOPT_NOSIGNAL, 1L));
    keep(_curl.EasySetopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(_request.timeoutSeconds)));
    keep(_curl.EasySetopt(easy, CURLOPT_HTTPHEADER, _headers.get()));
    keep(_curl.EasySetopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::AppendBody));
    keep(_curl.EasySetopt(easy, CURLOPT_WRITEDATA, this));
    keep(_curl.EasySetopt(easy, CURLOPT_ERRORBUFFER, _errorText.data()));
    keep(_curl.EasySetopt(easy, CURLOPT_PRIVATE, this));
    if (_request.method == HttpMethod::Post) {
        const auto size = static_cast<curl_off_t>(_request.body.size());
        // The size is given because the body may hold zero bytes, at which libcurl would otherwise
        // stop. libcurl does not copy the POSTFIELDS data, so _request.body has to stay unchanged
        // until the transfer ends.
        keep(_curl.EasySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, size));
        keep(_curl.EasySetopt(easy, CURLOPT_POSTFIELDS, _request.body.data()));
    }
    if (code != CURLE_OK) _setupError = _curl.EasyStrerror(code);
}

HttpTransfer* HttpTransfer::FromEasy(const CurlLibrary& curl, CURL* easy) {
    // libcurl returns the private pointer as char*, so it goes back through void* to the type
    // Configure stored.
    char* address = nullptr;
    curl.EasyGetinfo(easy, CURLINFO_PRIVATE, &address);
    return static_cast<HttpTransfer*>(static_cast<void*>(address));
}

std::size_t HttpTransfer::AppendBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    const std::size_t length = size * count;
    try {
        static_cast<HttpTransfer*>(transfer)->_received.append(data, length);
    } catch (...) {
        return 0;  // curl ends the transfer with a write error; nothing may unwind through it
    }
    return length;
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    HttpResponse response;
    _curl.EasyGetinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(_received);
    if (result != CURLE_OK) {
        // The buffer holds the more specific text; when libcurl left it empty, the general text
        // for the code is used.
        response.error = _errorText[0] != '\0' ? std::string(_errorText.data()) : _curl.EasyStrerror(result);
    } else if (response.status < 200 || response.status >= 300) {
        // Redirects are not followed, so a 302 ends here as "HTTP status 302", with its body kept.
        response.error = "HTTP status " + std::to_string(response.status);
    }
    return response;
}

}  // namespace engine
