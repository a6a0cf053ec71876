/*
 * Drives a hand built from the content's Templates/HandUI template with a simulated pointer,
 * button and key, and checks where it is drawn, which sprite it wears and whether its image is
 * enabled. Input is set first and the engine is stepped afterwards, because a step acts on the
 * input state it finds. The content root and the screen size are shared static state, so the
 * fixture sets the root before a hand is built and puts both back after the case.
 */
#include <filesystem>

#include "game/ui/HandUI.h"
#include "platform/engine/Content.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneFile.h"
#include "platform/ui/Screen.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

// The hand of the content's template over a phone-sized screen, whose canvas is laid out at the
// screen's own size (one authored pixel per screen pixel) unless a case changes the screen.
class HandUITest : public testing::GameTest {
protected:
    void SetUp() override {
        _previousContent = engine::Content::Root();
        engine::Content::SetRoot(DREADHOUSE_CONTENT_DIR);
    }
    void TearDown() override {
        engine::Content::SetRoot(_previousContent);
        engine::Screen::Reset();
    }
    // The hand takes its starting place from the pointer as it stands during instantiation, so a
    // case that checks the start sets the pointer before calling this.
    HandUI& Create() {
        engine::SceneFile::Parse(R"({"objects": [{"id": 1, "template": "Templates/HandUI"}]})", "hand")
            ->Instantiate(engine, nullptr);
        HandUI* hand = engine.FindObjectOfType<HandUI>();
        EXPECT_NE(hand, nullptr);
        return *hand;
    }
    static engine::Image& ImageOf(HandUI& hand) { return *hand.GetComponent<engine::Image>(); }
    // Where the hand heads for, the pointer plus the template's offset.
    static Vec2 Target(HandUI& hand, Vec2 pointer) { return pointer + Vec2{hand.offSet.x, hand.offSet.y}; }
    // The button defaults to up, so a call without the second argument also releases a button held
    // in the frame before.
    void Frame(Vec2 pointer, bool down = false) {
        Input::SetPointer(pointer, down);
        engine.Step(testing::kFrame);
    }
    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }

private:
    std::filesystem::path _previousContent;
};

TEST_F(HandUITest, StartsOpenAtThePointerAndFollowsItByAFractionOfTheWayEachFrame) {
    Input::SetPointer({200, 300}, false);
    HandUI& hand = Create();
    EXPECT_EQ(ImageOf(hand).sprite(), hand.openedHand);
    ExpectNear(hand.ScreenPosition(), Target(hand, {200, 300}));

    const Vec2 start = hand.ScreenPosition();
    Frame({800, 900});
    const float step = 10.0f * testing::kFrame;  // the template keeps the default speed
    ExpectNear(hand.ScreenPosition(), start + (Target(hand, {800, 900}) - start) * step);

    // Each frame leaves the same fraction of the gap, so the hand nears the target without a fixed
    // arrival time. With a step of 1/6, 120 frames leave (5/6)^120 of the gap, far below the 0.01
    // tolerance.
    for (int i = 0; i < 120; ++i) Frame({800, 900});
    ExpectNear(hand.ScreenPosition(), Target(hand, {800, 900}));
}

TEST_F(HandUITest, ALongFrameMovesAllTheWayButNotPast) {
    Input::SetPointer({100, 100}, false);
    HandUI& hand = Create();
    Input::SetPointer({600, 700}, false);
    // Unclamped, the factor of 5 would carry x 2500 pixels for a target only 500 away.
    engine.Step(0.5f);  // 10 x 0.5 is clamped to the whole way
    ExpectNear(hand.ScreenPosition(), Target(hand, {600, 700}));
}

TEST_F(HandUITest, OnAScaledCanvasTheHandStillMeetsThePointerOnScreen) {
    engine::Screen::SetSize(540, 960);  // half the authored size
    Input::SetPointer({100, 100}, false);
    HandUI& hand = Create();
    // Target adds the template's offset unscaled, so the offset counts in screen pixels whatever
    // the canvas scale.
    ExpectNear(hand.ScreenPosition(), Target(hand, {100, 100}));
    Input::SetPointer({400, 500}, false);
    engine.Step(0.5f);
    ExpectNear(hand.ScreenPosition(), Target(hand, {400, 500}));
}

TEST_F(HandUITest, ClosesWhileThePrimaryButtonIsDownAndOpensWhenItGoesUp) {
    HandUI& hand = Create();
    Frame({300, 300}, true);
    EXPECT_EQ(ImageOf(hand).sprite(), hand.closedHand);
    Frame({320, 300}, true);
    EXPECT_EQ(ImageOf(hand).sprite(), hand.closedHand);
    Frame({320, 300}, false);
    EXPECT_EQ(ImageOf(hand).sprite(), hand.openedHand);
}

TEST_F(HandUITest, LeftAltShowsAndHidesTheHandOnEachPress) {
    HandUI& hand = Create();
    ASSERT_TRUE(ImageOf(hand).enabled());
    Input::SetKey(Key::LeftAlt, true);
    engine.Step(testing::kFrame);
    EXPECT_FALSE(ImageOf(hand).enabled());
    engine.Step(testing::kFrame);
    EXPECT_FALSE(ImageOf(hand).enabled()) << "holding the key toggles once";
    // A frame with the key up has to pass before the second press, or the key would still count as
    // held.
    Input::SetKey(Key::LeftAlt, false);
    engine.Step(testing::kFrame);
    Input::SetKey(Key::LeftAlt, true);
    engine.Step(testing::kFrame);
    EXPECT_TRUE(ImageOf(hand).enabled());
}

}  // namespace
}  // namespace game
