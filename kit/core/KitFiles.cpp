/*
 * Locates the kit's data folder and reads, replaces or appends text files, reporting a failed read
 * or write through the return value. Files are opened in binary mode, so line endings pass through
 * unchanged.
 */
#include "kit/core/KitFiles.h"

#include <fstream>
#include <sstream>

#include "platform/device/Application.h"
#include "platform/storage/DataFolder.h"

namespace Lumeno::Core {

std::filesystem::path PersistentDataFolder() {
    const auto& path = engine::Application::Info().persistentDataPath;
    return path.empty() ? engine::DefaultDataFolder() : path;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error-code overload reports a missing file through error instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > MAX_KIT_FILE_BYTES) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // For an empty file this sets the fail bit on text, not the bad bit on in, so the result is an
    // empty string, not nullopt.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool WriteTextFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open or write also shows here. Without the flush, an error on buffered bytes would
    // surface only when the destructor closes the file, after the result is fixed.
    return static_cast<bool>(out.flush());
}

bool AppendTextFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace Lumeno::Core
