// Reads back the PNG files the front end writes (8-bit RGB, rows unfiltered),
// checking every chunk's CRC, so tests can look at the pixels of a picture.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/frontend/RgbImage.h"

namespace engine::frontend::testing {

struct PngChunk {
    std::string type;
    std::vector<std::uint8_t> data;
    bool crcMatches = false;
};

// Empty when the signature is wrong or a chunk runs past the end.
std::vector<PngChunk> ReadPngChunks(const std::vector<std::uint8_t>& png);
// Null when the bytes are not such a PNG file.
std::optional<RgbImage> DecodePng(const std::vector<std::uint8_t>& png);
std::optional<RgbImage> ReadPngFile(const std::filesystem::path& file);

}  // namespace engine::frontend::testing
