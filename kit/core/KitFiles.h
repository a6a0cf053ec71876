// The files the kit keeps in the application's persistent data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Lumeno::Core {

// The application's persistent data path, or the platform's data folder while none is set.
std::filesystem::path PersistentDataFolder();

// Nothing when the file cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);
// False when the file cannot be written.
bool WriteTextFile(const std::filesystem::path& file, std::string_view text);
bool AppendTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace Lumeno::Core
