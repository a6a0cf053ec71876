// Message digests and encodings on OpenSSL libcrypto, which the first call loads
// (CryptoLibrary.h); while it cannot be loaded, digests and encodings are empty and
// decoding fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

// Raw 32-byte HMAC-SHA256 of `message` under `key` (empty only if OpenSSL fails).
std::vector<std::uint8_t> HmacSha256(std::string_view key, std::string_view message);
// MD5 of `data` as 32 lower-case hexadecimal digits (empty only if OpenSSL fails).
std::string Md5Hex(std::string_view data);
// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
std::string Base64Encode(std::string_view bytes);
std::string Base64Encode(const std::vector<std::uint8_t>& bytes);
// Empty optional when `text` is not valid Base64: strict RFC 4648, so no
// whitespace, no line breaks and padding only at the end.
std::optional<std::string> Base64Decode(std::string_view text);
std::string HexLower(const std::vector<std::uint8_t>& bytes);

}  // namespace engine::crypto
