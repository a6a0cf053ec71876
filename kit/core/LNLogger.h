// Coloured lines on the engine console. No key of the kit ever reaches a line:
// the token key and the API key are masked wherever they occur.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace Lumeno::Core {

class LNLogger {
public:
    static constexpr std::string_view SECRET_MASK = "***";

    // One information line in the colour's six hexadecimal digits (alpha dropped).
    static void Log(std::string_view message, engine::Color color);
    // The same with the colour text placed in the markup as given.
    static void Log(std::string_view message, std::string_view colorText);
    static void AssertionLog(bool result, std::string_view message);

    static std::string WithoutSecrets(std::string_view text);
};

}  // namespace Lumeno::Core
