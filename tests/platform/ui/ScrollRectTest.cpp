/*
 * Scrolls tall content inside a low viewport and checks both the normalized position and where the
 * content ends up on the screen. Position 1 shows the top of the content and 0 its bottom.
 */
#include "UiFixture.h"
#include "platform/ui/ScrollRect.h"

namespace engine {
namespace {

using testing::UiFixture;

// A 200 px high viewport holding content 1000 px high, anchored at its top.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        GameObject& canvas = AddCanvas("Canvas");
        GameObject& view = AddElement("View", canvas, {100, 100, 300, 200});
        scroll = &view.AddComponent<ScrollRect>();
        content = &engine.CreateObject("Content", &view.transform()).AddComponent<RectTransform>();
        // Anchor and pivot both lie on the top edge, so an anchored position of zero means top
        // aligned.
        content->SetAnchors({{0, 1}, {1, 1}});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(Handle<RectTransform>(content));
    }
    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollRectTest, ThePositionRunsFromTheContentsBottomToItsTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // top aligned to start with
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->ScreenRect().y, 100.0f);  // the bottom shows
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // The viewport spans y from 100 to 300 and 800 px of the content stay hidden. The content's
    // bottom edge therefore runs from 100 at position 0 to -700 at position 1, with -300 halfway.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->ScreenRect().y, -300.0f);
    scroll->SetVerticalNormalizedPosition(7.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(content->ScreenRect().y + content->ScreenRect().height, 300.0f);
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotScroll) {
    // At 150 px in a 200 px viewport there is nothing to scroll, so the position stays 1 whatever
    // is set.
    content->SetSizeDelta({0, 150});
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine
