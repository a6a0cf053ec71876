/*
 * Walks the chunks of a RIFF stream from the front, checks the format chunk against what can be
 * played, and stops at the first data chunk with its samples unread. ReadWavFormat drives the walk
 * and hands the format chunk to ReadFormatChunk; what either rejects leaves through Fail as a
 * ContentError. The stream must be seekable, because skipping a chunk and measuring the bytes left
 * both move its position.
 */
#include "platform/audio/WavFormat.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Fields.h"

namespace engine {

namespace {
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

[[noreturn]] void Fail(std::string_view what) { throw ContentError("not a WAV file we can play: " + std::string(what)); }

// Builds the number from its highest byte down, so the host's byte order does not matter: 44 AC 00
// 00 gives 0xAC44, which is 44100. At most 4 bytes fit the result.
std::uint32_t Little(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

template <std::size_t N>
bool ReadBytes(std::istream& in, std::array<unsigned char, N>& out, std::size_t count = N) {
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

// An odd size takes one pad byte, so 5 becomes 6. The sum is made in 64 bits because 0xFFFFFFFF
// plus 1 would wrap to 0 in 32.
std::streamoff Padded(std::uint32_t size) { return static_cast<std::streamoff>(std::uint64_t{size} + (size & 1)); }

std::uint64_t BytesLeft(std::istream& in) {
    auto here = in.tellg();
    in.seekg(0, std::ios::end);
    auto end = in.tellg();
    in.seekg(here);
    return end > here ? static_cast<std::uint64_t>(end - here) : 0;
}

WavFormat ReadFormatChunk(std::istream& in, std::uint32_t size) {
    if (size < 16) Fail("the format chunk is too short");
    std::array<unsigned char, 40> fmt{};
    if (!ReadBytes(in, fmt, std::min<std::size_t>(size, fmt.size()))) Fail("the format chunk is cut off");
    std::uint16_t tag = static_cast<std::uint16_t>(Little(&fmt[0], 2));
    // An extensible chunk keeps the real tag in the two bytes at offset 24, hence the 26. A
    // shorter one keeps 0xFFFE and is refused by the next check.
    if (tag == kFormatExtensible && size >= 26) tag = static_cast<std::uint16_t>(Little(&fmt[24], 2));
    if (tag != kFormatPcm && tag != kFormatFloat) Fail("sample format " + std::to_string(tag) + " is not PCM");
    WavFormat format;
    format.channels = static_cast<int>(Little(&fmt[2], 2));
    const std::uint32_t rate = Little(&fmt[4], 4);
    format.sampleRate = static_cast<int>(std::min<std::uint32_t>(rate, std::numeric_limits<int>::max()));
    format.bitsPerSample = static_cast<int>(Little(&fmt[14], 2));
    if (format.channels < 1) Fail("no channels");
    if (rate < 1 || rate > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        Fail("a sample rate of " + std::to_string(rate));
    // Leaves 8, 16, 24 and 32. Together with the channel check this keeps the divisor in frames()
    // above zero.
    if (format.bitsPerSample < 8 || format.bitsPerSample > 32 || format.bitsPerSample % 8 != 0)
        Fail(std::to_string(format.bitsPerSample) + " bits per sample");
    return format;
}
}  // namespace

WavFormat ReadWavFormat(std::istream& in) {
    std::array<unsigned char, 12> riff{};
    if (!ReadBytes(in, riff) || std::string_view(reinterpret_cast<const char*>(&riff[0]), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(&riff[8]), 4) != "WAVE")
        Fail("no RIFF/WAVE header");
    std::optional<WavFormat> format;
    std::array<unsigned char, 8> chunk{};
    while (ReadBytes(in, chunk)) {
        std::string_view id(reinterpret_cast<const char*>(&chunk[0]), 4);
        std::uint32_t size = Little(&chunk[4], 4);
        if (id == "fmt ") {
            auto start = in.tellg();
            format = ReadFormatChunk(in, size);
            // Counts from the chunk's start, since ReadFormatChunk reads at most 40 bytes of a
            // chunk that may be longer.
            in.seekg(start + Padded(size));
        } else if (id == "data") {
            if (!format) Fail("the data chunk comes before the format chunk");
            format->dataBytes = std::min<std::uint64_t>(size, BytesLeft(in));
            return *format;
        } else {
            in.seekg(Padded(size), std::ios::cur);  // chunks are word-aligned
        }
        if (!in) break;
    }
    Fail(format ? "no data chunk" : "no format chunk");
}

}  // namespace engine
