#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "kit/core/LNIdentity.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::LNIdentity;

// The fixture's token key is "TestTokenKey0123". The expected values come from
//   printf %s MESSAGE | openssl dgst -sha256 -hmac TestTokenKey0123 -binary | base64
//   printf %s TestTokenKey0123 | openssl md5
class LNIdentityTest : public KitTest {};

TEST_F(LNIdentityTest, TokenIsTheBase64HmacWithoutItsFillCharacter) {
    EXPECT_EQ(LNIdentity::CreateToken("hello"), "ac45LGlLqWHQQ68pyw966AsAI43BpAUEPyR7+ugtXpE");
    EXPECT_EQ(LNIdentity::CreateToken("hello"), LNIdentity::CreateToken("hello"));
}

TEST_F(LNIdentityTest, CharactersOutsideAsciiCountAsQuestionMarks) {
    // "a" + an emoji (two UTF-16 units) + "b" is signed as "a??b".
    EXPECT_EQ(LNIdentity::CreateToken("a\xF0\x9F\x98\x80"
                                      "b"),
              "Ijacl+VtY4wY5QzPvyardErotECwP1m4VUEvKPOI3tI");
}

TEST_F(LNIdentityTest, UniqueIdIsTheTokenWithoutSymbolsCutToTen) {
    // "café" is signed as "caf?": p/T5RB9/YM0G8kWE... without '/' gives pT5RB9YM0G.
    EXPECT_EQ(LNIdentity::CreateUniqueId(std::string_view("caf\xC3\xA9")), "pT5RB9YM0G");
    const std::string id =
        LNIdentity::CreateUniqueId({"12/24/2024 10:00:00", "RemoteConfig", "1.2.3", "True", "0"});
    EXPECT_EQ(id, "CBkaxnjuxR");
    for (char c : id) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
}

TEST_F(LNIdentityTest, BitStringIsTheDigestOfTheTokenKeyWithoutApiKey) {
    EXPECT_EQ(LNIdentity::GetBitString(), "4d3afe8196033aca6bb805bd704ec7c3");
}

TEST_F(LNIdentityTest, BitStringIsTheConfiguredApiKey) {
    UseContent(KitFixtures() / "Variants" / "ApiKey");
    EXPECT_EQ(LNIdentity::GetBitString(), "publisher-api-key-7731");
}

}  // namespace
}  // namespace Lumeno::Testing
