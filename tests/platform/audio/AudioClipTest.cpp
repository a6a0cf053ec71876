/*
 * Loads sounds by name and checks the format read from each file, that a second load gives back
 * the same clip, and that missing or broken files are reported and come back as null.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "tests/platform/audio/AudioTestSupport.h"

namespace engine {
namespace {

class AudioClipTest : public testing::AudioTest {};

TEST_F(AudioClipTest, ASoundIsLoadedOnceByNameWithItsLengthFromTheHeader) {
    auto step = AudioClip::LoadAsset("Step");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->name(), "Step");
    EXPECT_FLOAT_EQ(step->length(), 0.25f);
    EXPECT_EQ(step->channels(), 1);
    EXPECT_EQ(step->frequency(), 8000);
    EXPECT_EQ(step->bitsPerSample(), 8);
    // Samples, rate and length must agree: 2000 samples at 8000 per second last 0.25 s.
    EXPECT_EQ(step->samples(), 2000u);
    EXPECT_EQ(AudioClip::LoadAsset("Step"), step);

    auto loop = AudioClip::LoadAsset("Loop");
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->bitsPerSample(), 16);
    EXPECT_FLOAT_EQ(loop->length(), 0.5f);
}

TEST_F(AudioClipTest, AMissingOrBrokenSoundIsReportedAndReadsAsNone) {
    EXPECT_EQ(AudioClip::LoadAsset("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sound 'Nowhere' is missing"));
    EXPECT_EQ(AudioClip::LoadAsset("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.wav: not a WAV file"));
}

}  // namespace
}  // namespace engine
