// OpenSSL's libcrypto, opened by the first digest or encoding asked for, so that a run that needs
// none never maps it. Each entry has the type of the function it stands for.
#pragma once

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>

namespace engine {

struct CryptoLibrary {
    decltype(&HMAC) Hmac;
    decltype(&EVP_sha256) Sha256;
    decltype(&EVP_md5) Md5;
    decltype(&EVP_Digest) Digest;
    decltype(&EVP_EncodeBlock) EncodeBlock;
    decltype(&EVP_DecodeBlock) DecodeBlock;

    // The library, loaded on the first call and kept for the rest of the process; null when it
    // cannot be loaded (the reason is logged once).
    static const CryptoLibrary* Load();
};

}  // namespace engine
