/*
 * Checks the hashing and Base64 functions against published vectors, then against inputs that tend
 * to break such code: binary zeros, texts of several megabytes and malformed encodings. Each table
 * is walked by a loop that names the current case through SCOPED_TRACE. The functions are called
 * directly and the tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/Crypto.h"

namespace engine::crypto {
namespace {

struct HmacCase {
    const char* name;
    // Key and message are std::string so that each carries its own length into HmacSha256.
    std::string key;
    std::string message;
    const char* expectedHex;
};

// RFC 4231, test cases 1-4, 6 and 7 (case 5 checks a truncated output).
TEST(HmacSha256, MatchesRfc4231Vectors) {
    // 131 bytes exceed SHA-256's 64-byte block, so HMAC has to hash the key before using it.
    const std::string longKey(131, '\xaa');
    const HmacCase cases[] = {
        {"1", std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"2", "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"3", std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"4",
         "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18"
         "\x19",
         std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {"6", longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"7", longKey,
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs "
         "to be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const HmacCase& c : cases) {
        SCOPED_TRACE(std::string("RFC 4231 case ") + c.name);
        const std::vector<std::uint8_t> digest = HmacSha256(c.key, c.message);
        EXPECT_EQ(digest.size(), 32u);
        // HexLower must write two lower-case digits per byte, since the comparison with the
        // 64-digit text is case-sensitive.
        EXPECT_EQ(HexLower(digest), c.expectedHex);
    }
}

TEST(HmacSha256, AcceptsAnEmptyKeyAndMessage) {
    // A default string_view has a null data pointer as well as a length of zero.
    EXPECT_EQ(HexLower(HmacSha256(std::string_view{}, std::string_view{})),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

// RFC 1321, appendix A.5.
TEST(Md5Hex, MatchesRfc1321Suite) {
    // The 62-byte input fits one 64-byte block but its padding does not, and the 80-byte input
    // fills more than one block by itself.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        EXPECT_EQ(Md5Hex(input), expected);
    }
}

// RFC 4648, section 10.
TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
    // Lengths 1 to 6 pass twice through the endings of two, one and no padding characters.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64Encode(plain), encoded);
        // The decoder returns an optional, and an empty optional equals no string, so a wrong
        // refusal fails here too.
        EXPECT_EQ(Base64Decode(encoded), plain);
    }
}

TEST(Base64, KeepsBinaryBytesIncludingZeros) {
    const std::vector<std::uint8_t> bytes = {0x00, 0xff, 0xfe, 0x00};
    // The first three bytes become "AP/+" and the lone fourth becomes "AA==".
    EXPECT_EQ(Base64Encode(bytes), "AP/+AA==");
    // The explicit length is needed because the literal starts with a NUL, where a plain C string
    // would end.
    EXPECT_EQ(Base64Decode("AP/+AA=="), std::string("\x00\xff\xfe\x00", 4));
}

// Long texts are encoded in chunks; a chunk that padded in the middle, or a
// decode that lost the chunks' seams, would not survive the round trip.
TEST(Base64, RoundTripsTextsLongerThanOneChunk) {
    // 3145729 bytes is one more than a multiple of three, so the text must end in exactly two
    // padding characters.
    std::string bytes(3 * 1024 * 1024 + 1, '\0');
    // The pattern repeats every 251 bytes, a prime, so it does not line up with chunks sized by
    // powers of two or multiples of three.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) % 251);
    const std::string encoded = Base64Encode(bytes);
    // (3145729 + 2) / 3 * 4 = 4194308 characters.
    EXPECT_EQ(encoded.size(), (bytes.size() + 2) / 3 * 4);
    // The first '=' found must be the second to last character, which rules out padding at a seam.
    EXPECT_EQ(encoded.find('='), encoded.size() - 2);
    EXPECT_EQ(Base64Decode(encoded), bytes);
}

TEST(Base64, RefusesMalformedText) {
    const char* cases[] = {
        "Zg",        // not a multiple of four
        "Zg=",       // padding cut short
        "Z===",      // three padding characters
        "====",      // padding only
        "Zm9v!A==",  // outside the alphabet
        "Zm9 vYmE",  // a space inside
        "Zm9vYmE=\n",
        "Zg==Zm8=",  // padding in the middle
        "=Zm9",      // padding in front
        "Zm-_",      // the URL-safe alphabet
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Refusal is nullopt, distinct from the empty string that decoding "" gives.
        EXPECT_EQ(Base64Decode(text), std::nullopt);
    }
}

}  // namespace
}  // namespace engine::crypto
