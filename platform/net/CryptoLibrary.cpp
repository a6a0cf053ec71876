/*
 * Fills a table of libcrypto function pointers by exported name and hands it out through Load,
 * which runs LoadLibrary by way of LoadOnce. The lookups are not checked one by one: the single
 * error test after them accepts or rejects the whole table. A rejected load is logged and yields
 * no table.
 */
#include "platform/net/CryptoLibrary.h"

#include <optional>

#include "platform/engine/Log.h"
#include "platform/library/SharedLibrary.h"

namespace engine {

namespace {

// The run-time name of the library the headers come from.
static_assert(OPENSSL_SHLIB_VERSION == 3, "the headers are of another libcrypto than the one named here");
constexpr const char* kCryptoLibrary = "libcrypto.so.3";

std::optional<CryptoLibrary> LoadLibrary(std::string& error) {
    // Starts with null entries, so none holds an indeterminate value.
    CryptoLibrary crypto{};
    SharedLibrary library(kCryptoLibrary);
    library.Find(crypto.Hmac, "HMAC");
    library.Find(crypto.Sha256, "EVP_sha256");
    library.Find(crypto.Md5, "EVP_md5");
    library.Find(crypto.Digest, "EVP_Digest");
    library.Find(crypto.EncodeBlock, "EVP_EncodeBlock");
    library.Find(crypto.DecodeBlock, "EVP_DecodeBlock");
    error = library.error();
    if (!error.empty()) {
        std::string line = "Digests and Base64 are unavailable: ";
        line += error;
        Log::Error(line);
        return std::nullopt;
    }
    return crypto;
}

}  // namespace

const CryptoLibrary* CryptoLibrary::Load() {
    std::string ignored;  // logged once where it happens
    return LoadOnce(LoadLibrary, ignored);
}

}  // namespace engine
