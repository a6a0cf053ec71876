// Tokens and short unique ids keyed with the kit's token key (a setting of the
// main settings, never shown or logged), and the key of the tracking endpoint.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Lumeno::Core {

class LNIdentity {
public:
    // HMAC-SHA256 of the message's ASCII bytes under the token key, in Base64 without its last character
    // (43).
    static std::string CreateToken(std::string_view message);
    // The parts joined without separator, then the id of that text.
    static std::string CreateUniqueId(std::initializer_list<std::string_view> parts);
    // The token of the text without '+', '/' and '=', cut to 10 characters.
    static std::string CreateUniqueId(std::string_view text);
    // The main settings' ApiKey, or the MD5 of the token key when no ApiKey is set.
    static std::string GetBitString();
    // The key texts in use, for the logger to keep out of every line.
    static std::vector<std::string> Secrets();
};

}  // namespace Lumeno::Core
