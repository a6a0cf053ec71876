// A sound as content: content/Sounds/<name>.wav, loaded by name. Its length
// comes from the file's header; the samples are read by the sound device.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/WavFormat.h"

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file, WavFormat format);

    // The sound of that name, read once; none (reported) when it is missing or bad.
    static std::shared_ptr<const AudioClip> LoadAsset(std::string_view name);
    // Throws ContentError naming the file when it is not a WAV file we can play.
    static std::shared_ptr<const AudioClip> FromFile(const std::filesystem::path& file, std::string name);

    const std::string& name() const { return _name; }
    const std::filesystem::path& file() const { return _file; }
    float length() const { return _format.length(); }
    int channels() const { return _format.channels; }
    int frequency() const { return _format.sampleRate; }
    int bitsPerSample() const { return _format.bitsPerSample; }
    // Sample frames: one sample of every channel.
    std::uint64_t samples() const { return _format.frames(); }

private:
    std::string _name;
    std::filesystem::path _file;
    WavFormat _format;
};

}  // namespace engine
