/*
 * Splits a PNG file into its chunks, then rebuilds the picture from them. ReadPngFile loads the
 * bytes and hands them to DecodePng, which gets its chunks from ReadPngChunks. The splitter only
 * notes a wrong CRC, and the decoder turns it into a refusal.
 */
#include "PngReader.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace engine::frontend::testing {

namespace {

// PNG numbers are stored high byte first. The caller must make sure that four bytes are there from
// `at` on.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
           b[at + 3];
}

const std::vector<std::uint8_t> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

}  // namespace

std::vector<PngChunk> ReadPngChunks(const std::vector<std::uint8_t>& png) {
    // The size is tested first, as the comparison reads eight bytes of the input.
    if (png.size() < 8 || !std::equal(kSignature.begin(), kSignature.end(), png.begin())) return {};
    std::vector<PngChunk> chunks;
    std::size_t at = 8;
    // A chunk takes 12 bytes besides its data: length, type and CRC at 4 each.
    while (at + 12 <= png.size()) {
        std::uint32_t length = ReadU32(png, at);
        if (at + 12 + length > png.size()) return {};
        PngChunk c;
        c.type.assign(png.begin() + at + 4, png.begin() + at + 8);
        c.data.assign(png.begin() + at + 8, png.begin() + at + 8 + length);
        // The CRC covers the type and the data but not the length field, hence the start at 4 and
        // the 4 extra bytes.
        c.crcMatches = crc32(0L, png.data() + at + 4, length + 4) == ReadU32(png, at + 8 + length);
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    // One to eleven bytes left over cannot be a chunk, so the whole file is refused.
    if (at != png.size()) return {};
    return chunks;
}

std::optional<RgbImage> DecodePng(const std::vector<std::uint8_t>& png) {
    auto chunks = ReadPngChunks(png);
    if (chunks.size() < 3 || chunks.front().type != "IHDR" || chunks.back().type != "IEND")
        return std::nullopt;
    std::vector<std::uint8_t> packed;
    for (const PngChunk& c : chunks) {
        if (!c.crcMatches) return std::nullopt;
        // The picture is one zlib stream that may be spread over several IDAT chunks, so they are
        // joined in order before unpacking.
        if (c.type == "IDAT") packed.insert(packed.end(), c.data.begin(), c.data.end());
    }
    const auto& header = chunks.front().data;
    // 8 bits a channel, colour type 2 (RGB) and no interlacing.
    if (header.size() != 13 || header[8] != 8 || header[9] != 2 || header[12] != 0) return std::nullopt;
    RgbImage image{static_cast<int>(ReadU32(header, 0)), static_cast<int>(ReadU32(header, 4)), {}};
    const std::size_t row = static_cast<std::size_t>(image.width) * 3;
    // A filter byte precedes the pixels of a row: 5 by 3 pixels unpack to (15 + 1) * 3 = 48 bytes.
    std::vector<std::uint8_t> raw((row + 1) * image.height);
    uLongf rawSize = raw.size();
    // rawSize goes in as the room available and comes back as the bytes written, so a stream that
    // is too short is caught too.
    if (uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK || rawSize != raw.size())
        return std::nullopt;
    for (int y = 0; y < image.height; ++y) {
        auto begin = raw.begin() + static_cast<std::ptrdiff_t>((row + 1) * y);
        if (*begin != 0) return std::nullopt;  // only unfiltered rows are written
        image.rgb.insert(image.rgb.end(), begin + 1, begin + 1 + static_cast<std::ptrdiff_t>(row));
    }
    return image;
}

std::optional<RgbImage> ReadPngFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                    std::istreambuf_iterator<char>());
    return DecodePng(bytes);
}

}  // namespace engine::frontend::testing
