/*
 * Runs the ad network kit inside a real window on the game's own content and checks what is drawn.
 * The fixture points the content root at that content, puts its own engine to use and initialises
 * the kit, since ads load and appear as frames pass. A test then asks the kit for an ad, steps
 * time with Seconds and takes a picture. It finds the ad's UI objects by name and turns their
 * rectangles into window pixels, so the picture can be sampled where the UI model says something
 * stands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "WindowTestSupport.h"
#include "platform/clientkits/AdNetworkKit.h"
#include "platform/frontend/UiDrawer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace engine::frontend::testing {
namespace {

using clientkits::AdNetworkFormat;
using clientkits::AdNetworkKit;
using clientkits::AdViewFormat;

struct Box {
    int x, y, w, h;
};

// The ad network stand-in's pictures in the window, from the game's own templates and settings.
class AdPicturesTest : public WindowTest {
protected:
    // The old content root is saved before anything can skip or fail, because gtest calls TearDown
    // in those cases too and the root is put back there. The new root has to be set before the
    // base SetUp and the engine start using content.
    void SetUp() override {
        previousContent = Content::Root();
        Content::SetRoot(DREADHOUSE_CONTENT_DIR);
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ownEngine = std::make_unique<Engine>();
        Use(*ownEngine);
        Frames(1);
        kit = &AdNetworkKit::Get();
        kit->SetSdkKey("picture-test-key");
        kit->InitializeSdk();
        // Initialising completes while frames run, so time is stepped before the result is
        // asserted.
        Seconds(1.2f);
        ASSERT_TRUE(kit->IsInitialized());
    }
    // The engine goes first, while the base fixture's window still exists, and the content root is
    // restored last.
    void TearDown() override {
        ownEngine.reset();
        WindowTest::TearDown();
        Content::SetRoot(previousContent);
    }
    // Adding a half before the cast rounds to the nearest frame count, so a quotient just under a
    // whole number does not lose a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // The window pixels of a UI object's rectangle.
    static Box WindowRectOf(const GameObject& uiObject) {
        // UI rectangles have their origin at the bottom left, the picture at the top left, so the
        // rectangle's upper edge becomes the box's y. In a window 800 high, a rectangle with y 60
        // and height 50 has its upper edge at 110 and gives y 690.
        Rect r = ScreenRectOf(uiObject);
        Vec2 topLeft = UiDrawer::ToWindow(Vec2{r.x, r.y + r.height}, static_cast<float>(Screen::height()));
        return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(r.width),
                static_cast<int>(r.height)};
    }
    // Pixels of the box outside the picture are skipped, so a box that is partly or wholly off the
    // window lowers the count and does not read out of range.
    static int PixelsUnlike(const RgbImage& image, Box r, RgbColor color) {
        int count = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                if (x >= 0 && y >= 0 && x < image.width && y < image.height && image.At(x, y) != color)
                    ++count;
        return count;
    }

    std::filesystem::path previousContent;
    std::unique_ptr<Engine> ownEngine;
    // Borrowed from AdNetworkKit::Get(), so the fixture does not delete it.
    AdNetworkKit* kit = nullptr;
};

TEST_F(AdPicturesTest, AShownInterstitialIsDrawnWithItsCountdownAndACloseButtonThatClosesIt) {
    kit->Load(AdNetworkFormat::Interstitial, "inter");
    Seconds(1.2f);
    kit->Show(AdNetworkFormat::Interstitial, "inter", "between_levels");
    Seconds(0.5f);
    RgbImage shot = FrameShot();

    GameObject& countdown = Find("Countdown");
    EXPECT_EQ(countdown.GetComponent<Text>()->text(), "Closes in 3 s");
    const RgbColor backdrop = shot.At(10, 400);
    EXPECT_GT(PixelsUnlike(shot, WindowRectOf(countdown), backdrop), 50) << "the countdown's text is drawn";
    GameObject& close = Find("Close");
    const Box button = WindowRectOf(close);
    // Four pixels in from the corner lies on the button's face, clear of the X in its middle.
    const RgbColor buttonFace = shot.At(button.x + 4, button.y + 4);
    EXPECT_NE(buttonFace, backdrop) << "the close button is drawn over the backdrop";
    EXPECT_GT(PixelsUnlike(shot, button, buttonFace), 20) << "its X is drawn on it";

    Tap(close);
    EXPECT_FALSE(kit->IsShowingAd());
    EXPECT_EQ(engine->FindObject("Close"), nullptr);
}

TEST_F(AdPicturesTest, ABannerIsDrawnAtTheBottomCentreAboveTheSafeAreasCutOut) {
    constexpr int kCutOut = 60;
    // The safe area is measured from the bottom, so it starts at 60 and is 740 high. In the
    // picture its lower edge is row 740.
    Screen::SetSafeArea({0, kCutOut, 450, 800 - kCutOut});
    kit->CreateView(AdViewFormat::Banner, "banner", clientkits::AdViewPosition::BottomCenter);
    kit->SetViewBackgroundColor(AdViewFormat::Banner, "banner", Color::Black());
    Seconds(1.2f);
    kit->ShowView(AdViewFormat::Banner, "banner");
    RgbImage shot = FrameShot();

    const Box banner = WindowRectOf(Find("Background"));
    EXPECT_NEAR(banner.y + banner.h, 800 - kCutOut, 1) << "the banner stands on the safe area's lower edge";
    EXPECT_NEAR(banner.x + banner.w / 2, 225, 1) << "centred";
    EXPECT_EQ(shot.At(banner.x + 3, banner.y + banner.h - 3), (RgbColor{0, 0, 0}));
    // Row 770 is the middle of the cut-out. The banner was made black, so black here would mean
    // that it reaches below the safe area.
    EXPECT_NE(shot.At(225, 800 - kCutOut / 2), (RgbColor{0, 0, 0})) << "nothing is drawn in the cut-out";
    EXPECT_NE(Find("Label").GetComponent<Text>()->text(), "");

    kit->HideView(AdViewFormat::Banner, "banner");
    Frames(1);
    EXPECT_EQ(engine->FindObject("Background"), nullptr);
}

}  // namespace
}  // namespace engine::frontend::testing
