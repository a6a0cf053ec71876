// A recorded input file drives a window run as it drives a headless one.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "platform/engine/InputRecording.h"
#include "platform/engine/Time.h"

namespace engine::frontend::testing {
namespace {

using RecordedInputTest = WindowLevelTest;

TEST_F(RecordedInputTest, TheRecordingWalksThePlayerAndTheFramesShowIt) {
    engine->System<InputRecording>().Load(std::filesystem::path(DREADHOUSE_FIXTURES_DIR) /
                                          "frontend/Input/Walk.json");
    // Frame numbers in the file count from the engine's start; two frames ran in SetUp.
    Frames(8);
    RgbImage atStart = FrameShot();
    const Vec3 start = Find("Player").transform().position();
    Frames(64);
    RgbImage afterWalk = FrameShot();
    const Vec3 walked = Find("Player").transform().position();
    Frames(40);
    const Vec3 end = Find("Player").transform().position();

    for (const RgbImage* shot : {&atStart, &afterWalk}) EXPECT_GE(DistinctColors(*shot), 5) << "not blank";
    EXPECT_GT(DifferentPixels(atStart, afterWalk), 5000);
    EXPECT_NEAR(walked.z - start.z, 3.0f, 0.1f) << "60 frames forwards at 3 m/s";
    EXPECT_NEAR(end.x - walked.x, 1.5f, 0.1f) << "then 30 frames to the right";
    EXPECT_TRUE(engine->System<InputRecording>().Finished());
}

}  // namespace
}  // namespace engine::frontend::testing
