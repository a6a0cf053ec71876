/*
 * Builds a PNG in memory and writes it to disk in one go. The pixel rows are each given a filter
 * byte, compressed by zlib as one stream and wrapped in length-prefixed, checksummed chunks after
 * the signature. Bad pixel data or failed compression throws, while a failed write is logged and
 * returned as false.
 */
#include "platform/frontend/PngFile.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>
#include <string_view>

#include "platform/engine/Log.h"

namespace engine::frontend {

namespace {

// PNG numbers have the high byte first: 640 becomes 0, 0, 2, 128.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Remembers where the checksum's range starts, since the length before it is left out.
    std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data, not the length.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbImage& image) {
    // Widening to size_t before multiplying keeps a large picture's byte count from overflowing
    // int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        throw std::invalid_argument("EncodePng: the pixel data does not match the size");

    const std::size_t row = static_cast<std::size_t>(image.width) * 3;
    std::vector<std::uint8_t> raw;
    // One extra byte per row for the filter type: 640 by 480 takes 1921 * 480 = 922080 bytes.
    raw.reserve((row + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // filter type: none
        auto begin = image.rgb.begin() + static_cast<std::ptrdiff_t>(row * y);
        raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
    }
    // The size goes in as the buffer's worst-case capacity and comes back as the bytes used, hence
    // the resize after compressing.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) !=
        Z_OK)
        throw std::runtime_error("EncodePng: compression failed");
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(),
                  {8, 2, 0, 0, 0});  // 8 bits, truecolour, deflate, adaptive filters, no interlace

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::filesystem::path& file, const RgbImage& image) {
    // Encoding comes before the file is opened, so an exception leaves an existing file untouched.
    std::vector<std::uint8_t> bytes = EncodePng(image);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open makes the write fail too, so this one check covers both.
    if (!stream) {
        Log::Error("Could not write the picture " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine::frontend
