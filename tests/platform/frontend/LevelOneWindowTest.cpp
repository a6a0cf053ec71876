// The game itself in a window: the playthrough plays level 1 to its
// exit, and the lose screen's reload button, tapped where the UI model puts
// it, reloads the level.
#include <gtest/gtest.h>

#include <optional>

#include "WindowTestSupport.h"
#include "app/Boot.h"
#include "platform/engine/Content.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/storage/TempDirectory.h"

namespace engine::frontend::testing {
namespace {

// Boots with the executable's own session.
class LevelOneWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        options.dataDir = folder.path().string();
        options.playthrough = true;
    }
    void TearDown() override {
        session.reset();
        WindowTest::TearDown();
    }

    void Start() {
        ASSERT_TRUE(session->Start(options));
        Use(session->engine());
    }

    // Frames until `seconds` of real time have passed since the start, as a window run counts them.
    void RunUntil(float seconds) {
        while (Time::unscaledTime() < seconds - kFrame * 0.5f && !HasFatalFailure()) Frames(1);
    }

    engine::testing::TempDirectory folder;
    app::Options options;
    std::optional<app::Session> session{std::in_place};
};

TEST_F(LevelOneWindowTest, TheWalkthroughPlaysLevelOneToItsExit) {
    Start();
    // The recording starts walking at 4.2 s, once the boot scene has moved on to level 1.
    RunUntil(4.3f);
    ASSERT_EQ(engine->ActiveSceneName(), "Level 1");
    RgbImage early = FrameShot();
    const Vec3 before = Find("Player").transform().position();
    RunUntil(6.0f);
    RgbImage later = FrameShot();
    const Vec3 after = Find("Player").transform().position();

    EXPECT_GE(DistinctColors(early), 4) << "not blank: floor, walls, exit, player";
    EXPECT_GE(DistinctColors(later), 4);
    EXPECT_GT(after.z - before.z, 1.0f) << "the player walked forwards";
    EXPECT_GT(DifferentPixels(early, later), 2000) << "and the frames show it";

    RunUntil(14.0f);
    EXPECT_EQ(engine->ActiveSceneName(), "Level 2") << "the exit leads on";
}

TEST_F(LevelOneWindowTest, TheLoseScreensReloadButtonReloadsTheLevel) {
    options.playthrough = false;
    Start();
    RunUntil(4.3f);
    ASSERT_EQ(engine->ActiveSceneName(), "Level 1");
    const std::size_t loadsBefore = loads.size();
    Tap(Find("DebugDie"));
    RunUntil(6.5f);
    GameObject& reload = Find("LoseReload");
    ASSERT_TRUE(Find("LoseUI").activeInHierarchy()) << "the lose screen shows a second after the death";

    auto [x, y] = CentreOf(reload);
    RgbImage shot = FrameShot();
    // Below the label, which is written from the button's top.
    const int belowLabel = y + static_cast<int>(ScreenRectOf(reload).height * 0.3f);
    EXPECT_EQ(shot.At(x, belowLabel), ToPixel(reload.GetComponent<Image>()->color()))
        << "the button is drawn where the UI model puts it";
    Tap(reload);
    // The game closes the curtain before it loads the level again.
    RunUntil(Time::unscaledTime() + 1.5f);
    ASSERT_EQ(loads.size(), loadsBefore + 1);
    EXPECT_EQ(loads.back(), "Level 1");
    EXPECT_FALSE(engine->FindObject("LoseUI")) << "the level starts afresh";
}

}  // namespace
}  // namespace engine::frontend::testing
