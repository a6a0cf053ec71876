// The game itself in a window: the recorded walkthrough plays level 1 to its
// exit, and the lose screen's reload button, tapped where the UI model puts
// it, reloads the level.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "platform/engine/Content.h"
#include "platform/engine/InputRecording.h"
#include "platform/engine/Time.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "tests/platform/storage/TempDirectory.h"

namespace engine::frontend::testing {
namespace {

class LevelOneWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        store = PreferenceStore::Open(folder / "prefs.sqlite");
        Prefs::Use(store.get());
        engine->SetBuildList(Content::LoadBuildList());
        engine->LoadScene(engine->BuildList().front());
    }
    void TearDown() override {
        WindowTest::TearDown();
        Prefs::Use(nullptr);
    }

    // Frames until `seconds` of real time have passed since the start, as a window run counts them.
    void RunUntil(float seconds) {
        while (Time::unscaledTime() < seconds - kFrame * 0.5f && !HasFatalFailure()) Frames(1);
    }

    engine::testing::TempDirectory folder;
    std::unique_ptr<PreferenceStore> store;
};

TEST_F(LevelOneWindowTest, TheWalkthroughPlaysLevelOneToItsExit) {
    engine->System<InputRecording>().Load(Content::Path("Input/Walkthrough.json"));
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
    RunUntil(4.3f);
    ASSERT_EQ(engine->ActiveSceneName(), "Level 1");
    const std::size_t loadsBefore = loads.size();
    Tap(Find("DebugDie"));
    RunUntil(6.5f);
    GameObject& reload = Find("LoseReload");
    ASSERT_TRUE(Find("LoseUI").activeInHierarchy()) << "the lose screen shows a second after the death";

    auto [x, y] = CentreOf(reload);
    RgbImage shot = FrameShot();
    EXPECT_EQ(shot.At(x, y - 30), ToPixel(reload.GetComponent<Image>()->color()))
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
