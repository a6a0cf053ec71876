/*
 * Makes clips that hold a name, a path and the format read from the WAV file, but no samples.
 * LoadAsset goes through the asset cache, while FromFile reads the file on each call and throws
 * ContentError on failure.
 */
#include "platform/audio/AudioClip.h"

#include <fstream>

#include "platform/engine/AssetCache.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::filesystem::path file, WavFormat format)
    : _name(std::move(name)), _file(std::move(file)), _format(format) {}

std::shared_ptr<const AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    try {
        return std::make_shared<const AudioClip>(std::move(name), file, ReadWavFormat(in));
    } catch (const ContentError& e) {
        // Adds the path to errors from the format reader, which gets only a stream. The open check
        // sits outside the try, or its message would name the file twice.
        throw ContentError(file.string() + ": " + e.what());
    }
}

std::shared_ptr<const AudioClip> AudioClip::LoadAsset(std::string_view name) {
    auto file = Content::Path("Sounds/" + std::string(name) + ".wav");
    return AssetCache<const AudioClip>::Get(file, "Sound '" + std::string(name) + "'",
                                            [&](const auto& path) { return FromFile(path, std::string(name)); });
}

}  // namespace engine
