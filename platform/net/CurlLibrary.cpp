/*
 * Looks up the libcurl functions behind the HTTP client, then runs libcurl's global initialisation
 * if no error was reported. Load hands the result out through LoadOnce. A failure is not logged
 * here but passed back as text, which HttpClient::Start puts in the failed request's error.
 */
#include "platform/net/CurlLibrary.h"

#include <optional>

#include "platform/library/SharedLibrary.h"

namespace engine {

namespace {

// The run-time name of the library the header comes from.
constexpr const char* kCurlLibrary = "libcurl.so.4";

std::optional<CurlLibrary> LoadLibrary(std::string& error) {
    CurlLibrary curl{};
    SharedLibrary library(kCurlLibrary);
    library.Find(curl.GlobalInit, "curl_global_init");
    library.Find(curl.EasyInit, "curl_easy_init");
    library.Find(curl.EasyCleanup, "curl_easy_cleanup");
    library.Find(curl.EasySetopt, "curl_easy_setopt");
    library.Find(curl.EasyGetinfo, "curl_easy_getinfo");
    library.Find(curl.EasyStrerror, "curl_easy_strerror");
    library.Find(curl.MultiInit, "curl_multi_init");
    library.Find(curl.MultiCleanup, "curl_multi_cleanup");
    library.Find(curl.MultiAddHandle, "curl_multi_add_handle");
    library.Find(curl.MultiRemoveHandle, "curl_multi_remove_handle");
    library.Find(curl.MultiPerform, "curl_multi_perform");
    library.Find(curl.MultiInfoRead, "curl_multi_info_read");
    library.Find(curl.MultiStrerror, "curl_multi_strerror");
    library.Find(curl.SlistAppend, "curl_slist_append");
    library.Find(curl.SlistFreeAll, "curl_slist_free_all");
    error = library.error();
    // Must come before the GlobalInit call, which goes through a pointer that a failed load may
    // have left null.
    if (!error.empty()) return std::nullopt;
    (void)curl.GlobalInit(CURL_GLOBAL_DEFAULT);  // a failure shows up as failing requests
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string& error) {
    return LoadOnce(LoadLibrary, error);
}

}  // namespace engine
