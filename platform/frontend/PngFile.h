// Writes pictures as PNG files (8-bit RGB, zlib-compressed).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/frontend/RgbImage.h"

namespace engine::frontend {

std::vector<std::uint8_t> EncodePng(const RgbImage& image);
// False, with the reason logged, when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbImage& image);

}  // namespace engine::frontend
