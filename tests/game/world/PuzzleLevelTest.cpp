// Level 6 played from fresh saved data with its recorded input, as
// `dreadhouse --scene "Level 6" --input content/Input/Level6.json` plays it:
// the code from the note typed on the keypad, the crate pushed out of the
// doorway, the fall scare seen through its own camera, the second keypad
// skipped with a rewarded ad, and out to the lobby.
#include <algorithm>

#include "game/player/CharacterPush.h"
#include "game/ui/CodeDoorUI.h"
#include "game/ui/CodeUI.h"
#include "platform/engine/Time.h"
#include "platform/motion/CameraRig.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

using engine::LogLevel;

class PuzzleLevelTest : public testing::LevelFlowFixture {};

TEST_F(PuzzleLevelTest, LevelSixIsWonThroughBothKeypadsTheCrateAndTheFallScare) {
    engine.System<engine::InputRecording>().Load(engine::Content::Path("Input/Level6.json"));
    engine.LoadScene("Level 6");
    ASSERT_TRUE(RunUntilScene("Boot", 0.1f));
    ASSERT_TRUE(RunUntilScene("Level 6", 4.2f)) << "the boot scene brings the level back";

    bool codeRead = false, typedOpen = false, pushed = false, scareSeen = false, pausedForAd = false;
    float crateStart = engine.FindObject("Crate")->transform().position().z;
    float figureStart = engine.FindObject("FallenFigure")->transform().position().z;
    float crateEnd = crateStart, figureEnd = figureStart;
    while (engine::Time::unscaledTime() < 40.0f) {
        engine.Step(testing::kFrame);
        if (engine.ActiveSceneName() != "Level 6" || engine.SceneLoadPending()) break;
        auto* keypad = Find<CodeDoorUI>();
        codeRead = codeRead || Find<CodeUI>()->IsShown();
        // The vault opens on typed digits, well before any ad could be watched.
        typedOpen = typedOpen || (keypad->Applied() && !pausedForAd);
        pushed = pushed || Find<CharacterPush>()->IsPushing();
        auto* live = engine.System<engine::CameraRig>().Live();
        scareSeen = scareSeen || (live && live->gameObject().name() == "ScareCamera");
        pausedForAd = pausedForAd || engine::Time::timeScale() == 0.0f;
        crateEnd = engine.FindObject("Crate")->transform().position().z;
        figureEnd = engine.FindObject("FallenFigure")->transform().position().z;
    }
    ASSERT_TRUE(RunUntilScene("Lobby", 1.0f));
    EXPECT_TRUE(codeRead);
    EXPECT_TRUE(typedOpen);
    EXPECT_TRUE(pushed);
    EXPECT_NEAR(crateEnd - crateStart, 1.5f, 0.05f);
    EXPECT_TRUE(scareSeen);
    EXPECT_NEAR(figureEnd - figureStart, 1.0f, 0.01f) << "the fallen figure slides back against its facing";
    EXPECT_TRUE(pausedForAd) << "the second keypad is skipped with a rewarded ad";
    EXPECT_EQ(scenes, (std::vector<std::string>{"Level 6", "Boot", "Level 6", "Lobby"}));
    EXPECT_EQ(GameData::Instance()->LevelNumber(), 6);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

}  // namespace
}  // namespace game
