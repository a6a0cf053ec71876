/*
 * Asks a text cache for textures of short texts and checks when they are shared, dropped, wrapped
 * or absent. The cache draws with the renderer of a window the fixture opens; it is a local of the
 * test, so it is gone before that window closes.
 */
#include "platform/frontend/TextCache.h"

#include <gtest/gtest.h>

#include "VirtualDisplay.h"
#include "platform/engine/Log.h"
#include "platform/frontend/GameWindow.h"

namespace engine::frontend {
namespace {

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = GameWindow::Open({"text test", 100, 100});
        ASSERT_NE(window, nullptr);
    }
    std::unique_ptr<GameWindow> window;
};

TEST_F(TextCacheTest, ATextIsRenderedOnceAndDroppedAfterAFrameWithoutIt) {
    TextCache cache(window->renderer(), kDefaultFontFile);
    TextTexture first = cache.Get("Reload", 20, 0);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GT(first.width, 30);
    EXPECT_GT(first.height, 15);
    // Text and size both belong to the key; with "3" below that makes three entries.
    EXPECT_EQ(cache.Get("Reload", 20, 0).texture, first.texture) << "the same text, the same texture";
    EXPECT_NE(cache.Get("Reload", 30, 0).texture, first.texture) << "another size is another texture";
    cache.Get("3", 20, 0);
    EXPECT_EQ(cache.size(), 3u);

    // All three were asked for in the first frame but only one in the second, so two are gone
    // after the second EndFrame.
    cache.EndFrame();
    cache.Get("Reload", 20, 0);
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 1u) << "only the text drawn in the last frame is kept";
}

TEST_F(TextCacheTest, LongTextsWrapAtTheWidthGivenAndNewlinesBreak) {
    TextCache cache(window->renderer(), kDefaultFontFile);
    TextTexture oneLine = cache.Get("The door is locked", 20, 0);
    TextTexture wrapped = cache.Get("The door is locked", 20, 80);
    TextTexture broken = cache.Get("The door\nis locked", 20, 0);
    EXPECT_LE(wrapped.width, 80);
    // A factor of 1.5 lies between one line and two, so it shows a second line without relying on
    // the font's exact line height. A wrap width of 0 leaves the text on one line.
    EXPECT_GT(wrapped.height, oneLine.height * 1.5);
    EXPECT_GT(broken.height, oneLine.height * 1.5);
    EXPECT_EQ(cache.Get("", 20, 0).texture, nullptr);
}

TEST_F(TextCacheTest, AMissingFontIsReportedOnceAndDrawsNothing) {
    int errors = 0;
    Log::SetConsole(false);
    // The listener counts into a local by reference, so it must be removed before the test
    // returns. The console is silenced meanwhile because the error is expected.
    int listener = Log::AddListener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    TextCache cache(window->renderer(), "/nonexistent/font.ttf");
    EXPECT_EQ(cache.Get("Reload", 20, 0).texture, nullptr);
    EXPECT_EQ(cache.Get("Skip", 20, 0).texture, nullptr);
    Log::RemoveListener(listener);
    Log::SetConsole(true);
    // Two different texts were asked for, yet the font's failure is logged once, not once a text.
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace engine::frontend
