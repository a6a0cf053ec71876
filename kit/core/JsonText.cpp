/*
 * Examines raw text before it is parsed or written: whether its bytes are well-formed UTF-8, and
 * whether its size and nesting stay within bounds. IsUtf8 steps through the text by the lengths
 * that SequenceLength reports. CheckBounds is one flat scan, so a deeply nested text is refused
 * before the recursive parser sees it.
 */
#include "kit/core/JsonText.h"

namespace Lumeno::Core {

namespace {
// The length of the UTF-8 sequence that starts at `at`, or 0 when none does.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // 0xC0 and 0xC1 could only begin overlong forms, so they end in the 0 branch, as do stray
    // continuation bytes (0x80 to 0xBF).
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        // E2 82 AC passes as one sequence of 3, while E0 80 80 fails at i = 1, where low is 0xA0.
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}
}  // namespace

bool JsonText::IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

bool JsonText::CheckBounds(std::string_view text, std::string& error) {
    if (text.size() > MAX_BYTES) {
        error = "it is larger than " + std::to_string(MAX_BYTES) + " bytes";
        return false;
    }
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so an escaped quote does not end the string and
                // brackets after it are still not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) {
                error = "it nests deeper than " + std::to_string(MAX_DEPTH) + " levels";
                return false;
            }
        } else if (c == ']' || c == '}') {
            // Surplus closing brackets take the depth below zero without an error; the parser
            // rejects such text.
            --depth;
        }
    }
    return true;
}

}  // namespace Lumeno::Core
