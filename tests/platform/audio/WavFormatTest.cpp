/*
 * Builds small WAV files in memory, byte by byte, and checks what ReadWavFormat makes of them. Put
 * writes the numbers, FormatBody and Chunk wrap them into chunks, and Riff adds the outer header,
 * so a test can leave out, reorder or damage one piece and keep the rest valid. Read passes the
 * bytes through a string stream and lets a ContentError escape to the test. Sample data is zeros
 * throughout, since only its size matters here.
 */
#include "platform/audio/WavFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "platform/engine/Fields.h"

namespace engine {
namespace {

// Writes the lowest byte first, as RIFF wants it: 8000 is 0x1F40, so in four bytes it becomes 40
// 1F 00 00. Bits above the requested width are dropped.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string Chunk(const std::string& id, const std::string& body) {
    std::string chunk = id;
    // The size counts the body alone, without the header or the pad byte. "odd" gives size 3 but
    // takes 12 bytes: 4 for the id, 4 for the size, 3 of body and 1 of padding.
    Put(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk += body;
    if (body.size() % 2) chunk.push_back('\0');
    return chunk;
}

std::string FormatBody(int tag, int channels, int rate, int bits) {
    std::string body;
    Put(body, static_cast<std::uint32_t>(tag), 2);
    Put(body, static_cast<std::uint32_t>(channels), 2);
    Put(body, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame across the channels. For 2 channels at 11025 Hz and
    // 16 bits they are 44100 and 4.
    Put(body, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    Put(body, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(body, static_cast<std::uint32_t>(bits), 2);
    return body;
}

std::string Riff(const std::string& chunks) {
    std::string file = "RIFF";
    // The 4 stands for the "WAVE" tag, which the RIFF size includes; the first eight bytes of the
    // file are not counted.
    Put(file, static_cast<std::uint32_t>(4 + chunks.size()), 4);
    return file + "WAVE" + chunks;
}

std::string Wav(int channels, int rate, int bits, std::size_t dataBytes) {
    return Riff(Chunk("fmt ", FormatBody(1, channels, rate, bits)) + Chunk("data", std::string(dataBytes, '\0')));
}

WavFormat Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadWavFormat(in);
}

TEST(WavFormat, TheLengthComesFromTheRateTheChannelsTheSampleSizeAndTheDataSize) {
    struct Case {
        int channels, rate, bits;
        std::size_t dataBytes;
        float seconds;
    };
    // Seconds are data bytes divided by rate * channels * bytes per sample. The 24-bit case gives
    // 12000 / (4000 * 2 * 3) = 0.5.
    for (const Case& c : {Case{1, 8000, 8, 8000, 1.0f}, Case{1, 8000, 16, 4000, 0.25f}, Case{2, 8000, 8, 4000, 0.25f},
                          Case{2, 11025, 16, 44100, 1.0f}, Case{2, 4000, 24, 12000, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.bits) + " bits");
        WavFormat format = Read(Wav(c.channels, c.rate, c.bits, c.dataBytes));
        EXPECT_EQ(format.channels, c.channels);
        EXPECT_EQ(format.sampleRate, c.rate);
        EXPECT_EQ(format.bitsPerSample, c.bits);
        EXPECT_EQ(format.dataBytes, c.dataBytes);
        EXPECT_FLOAT_EQ(format.length(), c.seconds);
    }
}

TEST(WavFormat, OtherChunksAreSkippedWithTheirPadding) {
    // "odd" has three bytes, so a reader that skipped only the stated size would take the pad byte
    // for the start of the next chunk's id. The 2000 data bytes at 8000 per second give 0.25 s.
    std::string file = Riff(Chunk("LIST", "odd") + Chunk("fmt ", FormatBody(1, 1, 8000, 8)) + Chunk("fact", "1234") +
                            Chunk("data", std::string(2000, '\0')));
    EXPECT_FLOAT_EQ(Read(file).length(), 0.25f);
}

TEST(WavFormat, AnExtensibleOrFloatFormatIsReadLikePcm) {
    std::string extensible = FormatBody(0xFFFE, 2, 8000, 16);
    // The 22 covers what follows this field: 2 + 4 + 2 + 14 bytes.
    Put(extensible, 22, 2);  // extension size
    Put(extensible, 16, 2);  // valid bits
    Put(extensible, 3, 4);   // channel mask
    Put(extensible, 1, 2);   // sub-format: PCM (the rest of its GUID follows)
    extensible += std::string(14, '\0');
    // Both files hold 32000 bytes per second, the first as 8000 * 2 channels * 2 bytes and the
    // second as 8000 * 1 * 4, so 3200 bytes last 0.1 s in each.
    EXPECT_FLOAT_EQ(Read(Riff(Chunk("fmt ", extensible) + Chunk("data", std::string(3200, '\0')))).length(), 0.1f);
    EXPECT_FLOAT_EQ(Read(Riff(Chunk("fmt ", FormatBody(3, 1, 8000, 32)) + Chunk("data", std::string(3200, '\0'))))
                        .length(),
                    0.1f);
}

TEST(WavFormat, ACutOffFileCountsTheSamplesThatAreThere) {
    std::string file = Wav(1, 8000, 8, 8000);
    // The headers take 44 bytes, so 8044 shrinks to 2044 and leaves 2000 samples, while the data
    // chunk still claims 8000.
    file.resize(file.size() - 6000);
    EXPECT_EQ(Read(file).dataBytes, 2000u);

    std::string claimsFourGigabytes = Riff(Chunk("fmt ", FormatBody(1, 1, 8000, 8)) + "data");
    // The largest size the field can hold, with only 16 bytes behind it; the result must follow
    // the bytes present, not the claim.
    Put(claimsFourGigabytes, 0xFFFFFFFFu, 4);
    claimsFourGigabytes += std::string(16, '\0');
    EXPECT_EQ(Read(claimsFourGigabytes).dataBytes, 16u);
}

TEST(WavFormat, FilesWeCannotPlayAreRefusedWithTheReason) {
    std::string fmt = Chunk("fmt ", FormatBody(1, 1, 8000, 8));
    std::string rateBeyondInt = FormatBody(1, 1, 8000, 8), rate;
    Put(rate, 3000000000u, 4);
    // FormatBody takes the rate as an int, which ends at 2147483647, so the larger rate is patched
    // in afterwards. It sits at offset 4, behind the 2-byte tag and the 2-byte channel count.
    rateBeyondInt.replace(4, 4, rate);
    std::string data = Chunk("data", std::string(16, '\0'));
    struct Case {
        std::string bytes, reason;
    };
    // Each reason is a fragment of the expected message, so a file refused on other grounds than
    // its own fails the test too.
    for (const Case& c : {Case{"not a sound at all", "RIFF"}, Case{Riff(data), "before the format"},
                          Case{Riff(fmt), "no data chunk"}, Case{Riff(Chunk("LIST", "abcd")), "no format chunk"},
                          Case{Riff(Chunk("fmt ", FormatBody(2, 1, 8000, 4)) + data), "not PCM"},
                          Case{Riff(Chunk("fmt ", FormatBody(1, 1, 8000, 12)) + data), "12 bits"},
                          Case{Riff(Chunk("fmt ", FormatBody(1, 0, 8000, 8)) + data), "no channels"},
                          Case{Riff(Chunk("fmt ", FormatBody(1, 1, 0, 8)) + data), "a sample rate of 0"},
                          Case{Riff(Chunk("fmt ", rateBeyondInt) + data), "a sample rate of 3000000000"},
                          Case{Riff(Chunk("fmt ", "short")), "too short"}}) {
        SCOPED_TRACE(c.reason);
        try {
            Read(c.bytes);
            // Reached only when Read returned without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
