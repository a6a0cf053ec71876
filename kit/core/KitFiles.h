// The files the kit keeps in the application's persistent data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Lumeno::Core {

// The application's persistent data path, or the platform's data folder while none is set.
std::filesystem::path PersistentDataFolder();

// The kit's files are small; a larger one is not read into memory.
constexpr std::uintmax_t MAX_KIT_FILE_BYTES = 16 * 1024 * 1024;

// Nothing when the file cannot be read or is larger than MAX_KIT_FILE_BYTES.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);
// False when the file cannot be written.
bool WriteTextFile(const std::filesystem::path& file, std::string_view text);
bool AppendTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace Lumeno::Core
