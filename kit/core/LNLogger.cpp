/*
 * Wraps messages in colour markup and sends them to the engine's log, after replacing the kit's
 * keys in the message with a mask. The overload that takes a colour converts it to text and passes
 * it on to the other.
 */
#include "kit/core/LNLogger.h"

#include "kit/core/ColorHexUtils.h"
#include "kit/core/LNIdentity.h"
#include "platform/engine/Log.h"

namespace Lumeno::Core {

void LNLogger::Log(std::string_view message, engine::Color color) {
    // Tested before any text is built, so a suppressed line costs no colour conversion.
    if (!engine::Log::Writes(engine::LogLevel::Info)) return;
    std::string colorText = "#";
    colorText += ColorHexUtils::FromColor(color);
    Log(message, colorText);
}

void LNLogger::Log(std::string_view message, std::string_view colorText) {
    if (!engine::Log::Writes(engine::LogLevel::Info)) return;
    engine::Log::Info("<color=" + std::string(colorText) + ">" + WithoutSecrets(message) + "</color>");
}

void LNLogger::AssertionLog(bool result, std::string_view message) {
    if (result) {
        engine::Log::Info("[Assert] " + WithoutSecrets(message) + " : OK");
    } else {
        // A failed check is only logged; execution goes on.
        engine::Log::Error(WithoutSecrets(message) + " : FAILED");
    }
}

std::string LNLogger::WithoutSecrets(std::string_view text) {
    std::string out(text);
    for (const std::string& secret : LNIdentity::Secrets()) {
        // The search resumes behind the inserted mask, so replaced text is not searched again and
        // the loop moves forward even if a key consists of asterisks.
        for (std::size_t at = out.find(secret); at != std::string::npos;
             at = out.find(secret, at + SECRET_MASK.size()))
            out.replace(at, secret.size(), SECRET_MASK);
    }
    return out;
}

}  // namespace Lumeno::Core
