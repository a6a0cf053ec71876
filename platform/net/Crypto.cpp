#include "platform/net/Crypto.h"

#include "platform/net/CryptoLibrary.h"

namespace engine::crypto {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// EVP_EncodeBlock and EVP_DecodeBlock take an int length, so long inputs go
// through in chunks; each chunk is whole groups, so only the last one pads.
constexpr std::size_t kEncodeChunk = 3 * 1024 * 1024;
constexpr std::size_t kDecodeChunk = 4 * 1024 * 1024;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::size_t TrailingPadding(std::string_view text) {
    const std::size_t lastData = text.find_last_not_of('=');
    return lastData == std::string_view::npos ? text.size() : text.size() - lastData - 1;
}

// Length a multiple of four, alphabet characters only, and at most two '='
// that close the text. EVP_DecodeBlock itself skips spaces and ignores padding.
bool IsWellFormedBase64(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    const std::size_t padding = TrailingPadding(text);
    if (padding > 2) return false;
    const std::string_view data = text.substr(0, text.size() - padding);
    return data.find_first_not_of(kAlphabet) == std::string_view::npos;
}

}  // namespace

std::vector<std::uint8_t> HmacSha256(std::string_view key, std::string_view message) {
    const CryptoLibrary* crypto = CryptoLibrary::Load();
    if (!crypto) return {};
    // OpenSSL takes a null key pointer for no key given at all, so an empty key needs an address.
    static const unsigned char kNoKey = 0;
    std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    const unsigned char* keyBytes = key.empty() ? &kNoKey : Bytes(key);
    if (!crypto->Hmac(crypto->Sha256(), keyBytes, static_cast<int>(key.size()), Bytes(message), message.size(),
                      digest.data(), &length)) {
        return {};
    }
    digest.resize(length);
    return digest;
}

std::string Md5Hex(std::string_view data) {
    const CryptoLibrary* crypto = CryptoLibrary::Load();
    if (!crypto) return {};
    std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (!crypto->Digest(data.data(), data.size(), digest.data(), &length, crypto->Md5(), nullptr)) return {};
    digest.resize(length);
    return HexLower(digest);
}

std::string Base64Encode(std::string_view bytes) {
    const CryptoLibrary* crypto = CryptoLibrary::Load();
    if (!crypto) return {};
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    std::string chunk;
    for (std::size_t start = 0; start < bytes.size(); start += kEncodeChunk) {
        const std::string_view input = bytes.substr(start, kEncodeChunk);
        chunk.resize((input.size() + 2) / 3 * 4 + 1);  // EVP_EncodeBlock adds a NUL
        const int written = crypto->EncodeBlock(reinterpret_cast<unsigned char*>(chunk.data()), Bytes(input),
                                                static_cast<int>(input.size()));
        encoded.append(chunk.data(), static_cast<std::size_t>(written));
    }
    return encoded;
}

std::string Base64Encode(const std::vector<std::uint8_t>& bytes) {
    return Base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> Base64Decode(std::string_view text) {
    const CryptoLibrary* crypto = CryptoLibrary::Load();
    if (!crypto || !IsWellFormedBase64(text)) return std::nullopt;
    std::string decoded;
    decoded.reserve(text.size() / 4 * 3);
    std::string chunk;
    for (std::size_t start = 0; start < text.size(); start += kDecodeChunk) {
        const std::string_view input = text.substr(start, kDecodeChunk);
        chunk.resize(input.size() / 4 * 3);
        const int written = crypto->DecodeBlock(reinterpret_cast<unsigned char*>(chunk.data()), Bytes(input),
                                                static_cast<int>(input.size()));
        if (written < 0) return std::nullopt;
        decoded.append(chunk.data(), static_cast<std::size_t>(written));
    }
    // EVP_DecodeBlock turns each '=' into a zero byte, which is not part of the data.
    decoded.resize(decoded.size() - TrailingPadding(text));
    return decoded;
}

std::string HexLower(const std::vector<std::uint8_t>& bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0f]);
    }
    return hex;
}

}  // namespace engine::crypto
