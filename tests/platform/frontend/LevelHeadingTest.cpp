/*
 * Draws the level heading into a recording painter and reads back the text calls it made. The
 * fixture loads a small scene whose name holds a 7, and the heading appears only once a Game
 * component sits on the scene's Conductor object. The screen's size and safe area are static state
 * that outlives a test, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include "../engine/TestSupport.h"
#include "KindComponents.h"
#include "RecordingPainter.h"
#include "platform/frontend/LevelHeading.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace engine::frontend {
namespace {

using testing::Call;
using testing::RecordingPainter;

TEST(LevelNumberTest, IsTheFirstWholeNumberInTheScenesName) {
    // A zero counts as no number, and the digits may follow an underscore as well as a space.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Level 7", 7},          {"Level 12", 12},          {"Level_3", 3},
        {"Lobby", std::nullopt}, {"Level 0", std::nullopt}, {"", std::nullopt},
    };
    for (auto [name, number] : cases) EXPECT_EQ(LevelNumberIn(name), number) << name;
}

class LevelHeadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(450, 800);
        engine.SetBuildList({"Frontend Level 7"});
        engine.LoadScene("Frontend Level 7");
        engine.Step(1.0f / 60.0f);
        ASSERT_EQ(engine.ActiveSceneName(), "Frontend Level 7");
    }
    void TearDown() override { Screen::Reset(); }

    RecordingPainter Draw(Vec2 size = {450, 800}) {
        RecordingPainter painter(size);
        DrawLevelHeading(engine, painter);
        return painter;
    }

    // Declared before the engine, so it is built first and destroyed last.
    engine::testing::FixtureContent content{"frontend"};
    Engine engine;
};

TEST_F(LevelHeadingTest, ALevelShowsItsNumberAndGoalCentredBelowTheSafeAreasTop) {
    EXPECT_TRUE(Draw().Of(Call::Text).empty()) << "no conductor, no level";
    engine.FindObject("Conductor")->AddComponent<testing::kinds::Game>();
    Screen::SetSafeArea({0, 0, 450, 760});
    auto texts = Draw().Of(Call::Text);
    ASSERT_EQ(texts.size(), 4u) << "each line with its shadow";
    // The shadow is drawn before its line, so the lines themselves are at indices 1 and 3.
    EXPECT_EQ(texts[1].text, "Level 7");
    EXPECT_EQ(texts[3].text, "Find the way out");
    // The safe area is 760 of the 800 pixels high and starts at the bottom, which leaves 40 at the
    // top; the painter's y runs downwards.
    EXPECT_GE(texts[1].points[0].y, 40.0f);
    // The 7 letters of "Level 7" at size 20 are 7 * 20 * 0.5 = 70 wide, so the text starts 35 left
    // of the middle.
    EXPECT_FLOAT_EQ(texts[1].points[0].x, 225.0f - 35.0f)
        << "centred: the recording painter's letters are half as wide as high";
    EXPECT_GT(texts[3].points[0].y, texts[1].points[0].y);
}

TEST_F(LevelHeadingTest, ATitleOfTheLevelsOwnUiIsNotDrawnOver) {
    engine.FindObject("Conductor")->AddComponent<testing::kinds::Game>();
    GameObject& canvas = engine.CreateObject("UI");
    canvas.AddComponent<Canvas>();
    GameObject& title = engine.CreateObject("Title", &canvas.transform());
    auto& rect = title.AddComponent<RectTransform>();
    // Anchors count y upwards, so this is a strip 60 high across the top, where the heading would
    // go.
    rect.SetAnchors({{0, 1}, {1, 1}});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 60});
    Text& text = title.AddComponent<Text>();
    EXPECT_EQ(Draw().Of(Call::Text).size(), 4u) << "an empty text shows nothing";
    text.SetText("The Crooked Hall");
    EXPECT_TRUE(Draw().Of(Call::Text).empty());
    rect.SetAnchors({{0, 0}, {1, 0}});
    rect.SetPivot({0.5f, 0});
    EXPECT_EQ(Draw().Of(Call::Text).size(), 4u) << "a text at the foot leaves room";
}

TEST_F(LevelHeadingTest, ScalesWithTheWindow) {
    engine.FindObject("Conductor")->AddComponent<testing::kinds::Game>();
    float small = Draw().Of(Call::Text)[1].size;
    // Both sides double, so the scale is 2 whichever side it is taken from.
    Screen::SetSize(900, 1600);
    auto texts = Draw({900, 1600}).Of(Call::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_FLOAT_EQ(texts[1].size, small * 2);
}

}  // namespace
}  // namespace engine::frontend
