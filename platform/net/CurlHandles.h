// Owning handles for the libcurl objects behind the HTTP client; each frees its object through
// the loaded library that made it.
#pragma once

#include <memory>

#include "platform/net/CurlLibrary.h"

namespace engine {

struct EasyDeleter {
    const CurlLibrary* curl = nullptr;
    void operator()(CURL* easy) const { curl->EasyCleanup(easy); }
};
struct MultiDeleter {
    const CurlLibrary* curl = nullptr;
    void operator()(CURLM* multi) const { curl->MultiCleanup(multi); }
};
struct HeaderListDeleter {
    const CurlLibrary* curl = nullptr;
    void operator()(curl_slist* list) const { curl->SlistFreeAll(list); }
};

using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

}  // namespace engine
