/*
 * Checks the screen size, the safe area and the anchors derived from them. All of this state is
 * static, so it outlives a test and has to be put back.
 */
#include <gtest/gtest.h>

#include "platform/ui/Screen.h"

namespace engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    // Runs after a failed test too, so a changed size cannot reach the next test.
    ~ScreenTest() override { Screen::Reset(); }
};

TEST_F(ScreenTest, StartsAsAPortraitPhoneWhoseSafeAreaIsTheWholeScreen) {
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(Screen::SafeAreaAnchors(), (Anchors{{0, 0}, {1, 1}}));
}

TEST_F(ScreenTest, SafeAreaAnchorsAreTheSafeAreaInFractionsOfTheScreen) {
    Screen::SetSize(1000, 2000);
    // The far edges are position plus size: (100 + 800) / 1000 = 0.9 and (50 + 1800) / 2000 =
    // 0.925.
    Screen::SetSafeArea({100, 50, 800, 1800});
    Anchors anchors = Screen::SafeAreaAnchors();
    EXPECT_FLOAT_EQ(anchors.min.x, 0.1f);
    EXPECT_FLOAT_EQ(anchors.min.y, 0.025f);
    EXPECT_FLOAT_EQ(anchors.max.x, 0.9f);
    EXPECT_FLOAT_EQ(anchors.max.y, 0.925f);
}

TEST_F(ScreenTest, ANewSizeMakesTheWholeNewScreenSafe) {
    Screen::SetSafeArea({0, 100, 1080, 1700});
    Screen::SetSize(720, 1280);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 720, 1280}));
}

TEST_F(ScreenTest, AScreenWithoutWidthOrHeightGivesWholeScreenAnchorsInsteadOfDividingByZero) {
    for (auto [width, height] : {std::pair{0, 1920}, std::pair{1080, 0}, std::pair{-5, -5}}) {
        Screen::SetSize(width, height);
        // Set after the size, because a new size replaces the safe area with the whole screen.
        Screen::SetSafeArea({10, 10, 100, 100});
        EXPECT_EQ(Screen::SafeAreaAnchors(), (Anchors{{0, 0}, {1, 1}})) << width << " x " << height;
        EXPECT_GE(Screen::width(), 0);
        EXPECT_GE(Screen::height(), 0);
    }
}

}  // namespace
}  // namespace engine
