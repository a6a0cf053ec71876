// The format of a RIFF/WAVE file and the size of its sample data, read from
// its chunk headers; the samples themselves are left to the sound device.
#pragma once

#include <cstdint>
#include <istream>

namespace engine {

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint64_t dataBytes = 0;

    std::uint64_t frames() const { return dataBytes / (static_cast<std::uint64_t>(channels) * (bitsPerSample / 8)); }
    float length() const { return static_cast<float>(static_cast<double>(frames()) / sampleRate); }
};

// Throws ContentError saying what is wrong. A data chunk that claims more than
// the stream holds (a cut-off file) counts the bytes that are there.
WavFormat ReadWavFormat(std::istream& in);

}  // namespace engine
