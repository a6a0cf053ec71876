/*
 * Tests a frame rate display in its two modes: showing the rate of the frame at each refresh, or
 * the mean over the interval between refreshes. Each case builds a counter with a 0.5 s refresh,
 * feeds it frames of chosen length and reads the number or the text.
 */
#include <string>

#include "game/ui/FpsCounter.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

class FpsCounterTest : public testing::GameTest {
protected:
    // The text and the counter share object 1, which is what _fpsText refers to.
    void CreateCounter(bool accurate) {
        engine::SceneFile::Parse(R"({"objects": [{"id": 1, "name": "Fps", "components": [
            {"type": "Text"},
            {"type": "FpsCounter", "fields": {"_fpsText": 1, "_hudRefreshRate": 0.5, "accurateFps": )" +
                                     std::string(accurate ? "true" : "false") + "}}]}]}",
                                 "fps")
            ->Instantiate(engine, nullptr);
        counter = engine.FindObjectOfType<FpsCounter>();
        text = engine.FindObjectOfType<engine::Text>();
    }

    FpsCounter* counter = nullptr;
    engine::Text* text = nullptr;
};

// Frame lengths are powers of two so that their rates are exact.
TEST_F(FpsCounterTest, SamplingShowsTheRateOfTheFrameAtEachRefresh) {
    CreateCounter(false);
    engine.Step(0.125f);
    EXPECT_EQ(text->text(), "FPS: 8");
    engine.Step(0.03125f);  // before the next refresh: not shown
    EXPECT_EQ(counter->ShownValue(), 8);
    // 1 / 0.0625 = 16. The run takes the clock to 0.656 s, past the refresh due at 0.625 s.
    Run(0.5f, 0.0625f);
    EXPECT_EQ(text->text(), "FPS: 16");
}

TEST_F(FpsCounterTest, AveragingShowsTheMeanOfTheTruncatedRatesOverTheInterval) {
    CreateCounter(true);
    engine.Step(0.125f);  // the first refresh: this frame alone
    EXPECT_EQ(counter->ShownValue(), 8);
    for (int i = 0; i < 4; ++i) engine.Step(0.03125f);  // 32 each
    // 4 x 0.03125 + 6 x 0.0625 = 0.5 s, exactly the interval; the old value stays until a frame
    // goes beyond it.
    for (int i = 0; i < 6; ++i) engine.Step(0.0625f);   // 16 each, up to the refresh time
    EXPECT_EQ(counter->ShownValue(), 8);
    engine.Step(0.0625f);  // past it
    // (128 + 112) / 11 = 21.8, cut to 21 by the integer division.
    EXPECT_EQ(counter->ShownValue(), (4 * 32 + 7 * 16) / 11);
    EXPECT_EQ(text->text(), "FPS: " + std::to_string((4 * 32 + 7 * 16) / 11));
}

TEST_F(FpsCounterTest, AFrameThatTookNoTimeIsSkippedInBothModes) {
    for (bool accurate : {false, true}) {
        CreateCounter(accurate);
        // A length of 0 has no rate, as 1 / 0 is not a usable number, so the counter waits for the
        // next frame.
        engine.Step(0.0f);
        EXPECT_EQ(counter->ShownValue(), 0) << accurate;
        engine.Step(0.0625f);
        EXPECT_EQ(counter->ShownValue(), 16) << accurate;
        // The old counter must be gone before the next round, because CreateCounter finds its
        // counter by type.
        engine.Destroy(counter->gameObject());
        engine.Step(0.6f);
    }
}

}  // namespace
}  // namespace game
