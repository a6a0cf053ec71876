/*
 * Draws shapes and text through SDL into a real window, captures the window and compares single
 * pixels. SetUp opens the window, makes a painter on its renderer and clears it to a dark blue, so
 * that untouched pixels have a known colour. The expected pixels lie just inside and just outside
 * the edges, which pins down the rounding.
 */
#include <gtest/gtest.h>

#include "VirtualDisplay.h"
#include "platform/frontend/GameWindow.h"
#include "platform/frontend/SdlPainter.h"

namespace engine::frontend {
namespace {

constexpr Color kBackground{0, 0, 0.2f};
// 0.2 * 255 = 51.
constexpr RgbColor kBackgroundPixel{0, 0, 51};

class SdlPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = GameWindow::Open({"painter test", 200, 100});
        ASSERT_NE(window, nullptr);
        painter = std::make_unique<SdlPainter>(window->renderer());
        painter->Clear(kBackground);
    }

    RgbImage Capture() {
        auto image = window->Capture();
        // An ASSERT cannot be used in a function that returns a value, so a failed capture is
        // noted here and an empty picture returned.
        EXPECT_TRUE(image.has_value());
        return image.value_or(RgbImage{});
    }

    std::unique_ptr<GameWindow> window;
    // Declared after the window, so it is destroyed before the window whose renderer it draws
    // with.
    std::unique_ptr<SdlPainter> painter;
};

TEST_F(SdlPainterTest, TheWindowHasTheAskedSizeAndCapturesWhatWasDrawn) {
    EXPECT_EQ(window->Size(), Vec2(200, 100));
    painter->FillRect({10, 20, 30, 40}, Color::Red());
    RgbImage image = Capture();
    ASSERT_EQ(image.width, 200);
    ASSERT_EQ(image.height, 100);
    // 30 pixels from x = 10 are columns 10 to 39, and 40 from y = 20 are rows 20 to 59; column 40
    // and row 60 are already outside.
    EXPECT_EQ(image.At(10, 20), (RgbColor{255, 0, 0})) << "top left corner of the rectangle";
    EXPECT_EQ(image.At(39, 59), (RgbColor{255, 0, 0})) << "bottom right corner";
    EXPECT_EQ(image.At(40, 20), kBackgroundPixel);
    EXPECT_EQ(image.At(10, 60), kBackgroundPixel);
    EXPECT_EQ(image.At(9, 19), kBackgroundPixel);
}

TEST_F(SdlPainterTest, FillsPolygonsCirclesAndBlendsTranslucentColours) {
    const Vec2 triangle[] = {{100, 10}, {140, 90}, {60, 90}};
    painter->FillPolygon(triangle, Color::Green());
    painter->FillCircle({170, 50}, 20, Color::White());
    painter->FillRect({0, 0, 40, 40}, Color(1, 1, 1, 0.5f));
    RgbImage image = Capture();

    EXPECT_EQ(image.At(100, 60), (RgbColor{0, 255, 0})) << "inside the triangle";
    EXPECT_EQ(image.At(65, 15), kBackgroundPixel) << "beside the triangle's apex";
    EXPECT_EQ(image.At(170, 50), (RgbColor{255, 255, 255})) << "circle centre";
    EXPECT_EQ(image.At(184, 50), (RgbColor{255, 255, 255})) << "inside the circle's edge";
    // 18 across and 18 up from the centre is about 25 away, more than the radius of 20, though the
    // box reaches 20 each way.
    EXPECT_EQ(image.At(188, 32), kBackgroundPixel) << "outside the circle, inside its bounding box";
    RgbColor half = image.At(20, 20);
    // Half white over the background: red is 255 / 2, blue is halfway between 255 and 51, that is
    // 153.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, (255 + 51) / 2, 2);
}

TEST_F(SdlPainterTest, PolygonsCoverThePixelsWhoseCentresLieInside) {
    // The two shapes list their corners in opposite directions round, and both must be filled.
    const Vec2 diamond[] = {{100, 20}, {130, 50}, {100, 80}, {70, 50}};
    const Vec2 rectangleClockwise[] = {{10, 10}, {10, 30}, {40, 30}, {40, 10}};
    painter->FillPolygon(diamond, Color::Red());
    painter->FillPolygon(rectangleClockwise, Color::Green());
    RgbImage image = Capture();
    const RgbColor red{255, 0, 0}, green{0, 255, 0};
    EXPECT_EQ(image.At(100, 50), red);
    EXPECT_EQ(image.At(100, 21), red);
    EXPECT_EQ(image.At(120, 50), red);
    // The diamond holds points whose distances across and down from (100, 50) add up to at most
    // 30. This pixel's centre is 20.5 and 14.5 away, 35 in all; that of (120, 50) is 20.5 and 0.5
    // away, 21 in all.
    EXPECT_EQ(image.At(120, 35), kBackgroundPixel) << "beside the diamond's upper right side";
    EXPECT_EQ(image.At(100, 19), kBackgroundPixel);
    EXPECT_EQ(image.At(10, 10), green);
    EXPECT_EQ(image.At(39, 29), green);
    EXPECT_EQ(image.At(40, 20), kBackgroundPixel);
    EXPECT_EQ(image.At(20, 30), kBackgroundPixel);
}

TEST_F(SdlPainterTest, DrawsTextInItsColourAtItsPlace) {
    painter->Text("Reload", {20, 30}, 24, Color::Yellow());
    RgbImage image = Capture();
    int inked = 0, outside = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            RgbColor p = image.At(x, y);
            if (p == kBackgroundPixel) continue;
            // A box with room for the word at this size, starting at the place asked for; ink
            // outside it means the text was misplaced.
            bool inBox = x >= 20 && x < 120 && y >= 30 && y < 60;
            (inBox ? inked : outside)++;
            // Only strongly inked pixels are judged, as faint glyph edges are mostly background.
            // White, untinted text would have a high blue here.
            if (p.r > 200) {
                EXPECT_LT(p.b, 120) << "text is tinted yellow";
            }
        }
    EXPECT_GT(inked, 100) << "the word's glyphs cover some pixels";
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine::frontend
