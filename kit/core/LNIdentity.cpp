/*
 * Derives tokens and short ids from the token key of the main settings. CreateUniqueId builds on
 * CreateToken, which reduces key and message to ASCII before hashing, so texts that differ only in
 * non-ASCII characters of the same kind can give the same token. GetBitString and Secrets read the
 * same settings on each call, so a changed key takes effect at the next call.
 */
#include "kit/core/LNIdentity.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "kit/core/LNMainSettings.h"
#include "platform/engine/Log.h"
#include "platform/net/Crypto.h"

namespace Lumeno::Core {

namespace {

constexpr std::size_t kUniqueIdLength = 10;
constexpr std::array<char, 3> kRemovedFromIds = {'+', '/', '='};

// ASCII bytes of a UTF-8 text: every character outside ASCII becomes '?', and
// one outside the basic plane two of them, as UTF-16 code units would.
std::string AsciiBytes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone sets the step and a stray continuation byte counts as one character:
        // 61 C3 A9 becomes "a?".
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (lead < 0x80) {
            out += static_cast<char>(lead);
        } else {
            out += length == 4 ? "??" : "?";
        }
        i += std::min(length, utf8.size() - i);
    }
    return out;
}

// The digest of the token key, kept while the key stays the same.
std::string FallbackApiKey(const std::string& tokenKey) {
    static std::mutex mutex;
    static std::string forKey, digest;
    // Guards both statics, so that key and digest change together; the returned copy is made
    // before the lock is released.
    std::lock_guard lock(mutex);
    // The test for an empty digest makes a first call with an empty token key compute one, since
    // forKey starts out empty as well.
    if (digest.empty() || forKey != tokenKey) {
        forKey = tokenKey;
        digest = engine::crypto::Md5Hex(tokenKey);
    }
    return digest;
}

}  // namespace

std::string LNIdentity::CreateToken(std::string_view message) {
    const auto digest =
        engine::crypto::HmacSha256(AsciiBytes(LNMainSettings::settings().TokenKey), AsciiBytes(message));
    if (digest.empty()) {
        engine::Log::Error("[Lumeno] The token could not be computed");
        return {};
    }
    std::string token = engine::crypto::Base64Encode(digest);
    // 32 digest bytes encode to 44 characters, the last of them the padding '='; 43 remain.
    token.pop_back();
    return token;
}

std::string LNIdentity::CreateUniqueId(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return CreateUniqueId(std::string_view(text));
}

std::string LNIdentity::CreateUniqueId(std::string_view text) {
    std::string token = CreateToken(text);
    std::erase_if(token,
                  [](char c) { return std::ranges::find(kRemovedFromIds, c) != kRemovedFromIds.end(); });
    // The size test keeps resize from padding a shorter text with zero characters; the empty token
    // of a failed computation stays an empty id.
    if (token.size() > kUniqueIdLength) token.resize(kUniqueIdLength);
    return token;
}

std::string LNIdentity::GetBitString() {
    const LNMainSettings& settings = LNMainSettings::settings();
    if (!settings.ApiKey.empty()) return settings.ApiKey;
    return FallbackApiKey(settings.TokenKey);
}

std::vector<std::string> LNIdentity::Secrets() {
    const LNMainSettings& settings = LNMainSettings::settings();
    std::vector<std::string> secrets;
    if (!settings.TokenKey.empty()) secrets.push_back(settings.TokenKey);
    // Empty texts are left out because LNLogger::WithoutSecrets replaces each match: an empty text
    // matches at every position, and its loop would not end.
    if (std::string apiKey = GetBitString(); !apiKey.empty()) secrets.push_back(std::move(apiKey));
    return secrets;
}

}  // namespace Lumeno::Core
