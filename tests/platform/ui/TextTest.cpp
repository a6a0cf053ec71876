#include "UiFixture.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

using testing::UiFixture;

// Font size 20: cells 10 px wide and 24 px high, from the top left corner of
// the rectangle (100, 1000, 200, 96), so 20 cells per line and 4 lines.
class TextTest : public UiFixture {
protected:
    TextTest() {
        GameObject& canvas = AddCanvas("Canvas");
        text = &AddElement("Text", canvas, {100, 1000, 200, 96}).AddComponent<Text>();
        text->SetFontSize(20);
    }

    // The centre of a cell.
    static Vec2 Cell(int column, int line) { return {100 + 10.0f * column + 5, 1096 - 24.0f * line - 12}; }

    Text* text;
};

TEST_F(TextTest, TheLinkUnderThePointIsFoundAndPlainTextAroundItHasNone) {
    text->SetText("See <b>our</b> <link=\"privacy\">policy</link> now");  // "See our policy now"
    EXPECT_EQ(text->FindLinkAt(Cell(8, 0)), "privacy");                   // 'p'
    EXPECT_EQ(text->FindLinkAt(Cell(13, 0)), "privacy");                  // 'y'
    EXPECT_EQ(text->FindLinkAt(Cell(7, 0)), std::nullopt);                // the space before it
    EXPECT_EQ(text->FindLinkAt(Cell(14, 0)), std::nullopt);               // the space after it
    EXPECT_EQ(text->FindLinkAt(Cell(2, 1)), std::nullopt);                // below the only line
    EXPECT_EQ(text->FindLinkAt({50, 1050}), std::nullopt);                // outside the rectangle
}

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapAtTheRectangleWidth) {
    text->SetText("ab\n<link=\"second\">cd</link>\n0123456789012345678901<link=\"wrapped\">X</link>");
    EXPECT_EQ(text->FindLinkAt(Cell(0, 1)), "second");
    EXPECT_EQ(text->FindLinkAt(Cell(1, 1)), "second");
    EXPECT_EQ(text->FindLinkAt(Cell(2, 0)), std::nullopt);  // past "ab" on the first line
    // 22 digits fill line 2 and two cells of line 3; X is the third cell there.
    EXPECT_EQ(text->FindLinkAt(Cell(2, 3)), "wrapped");
    EXPECT_EQ(text->FindLinkAt(Cell(2, 2)), std::nullopt);
}

TEST_F(TextTest, MultiByteCharactersTakeOneCellEach) {
    text->SetText("\xC3\xA9\xC3\xA9<link=\"x\">a</link>");
    EXPECT_EQ(text->FindLinkAt(Cell(2, 0)), "x");
    EXPECT_EQ(text->FindLinkAt(Cell(1, 0)), std::nullopt);
}

TEST_F(TextTest, AnEmptyLinkIdIsReportedAsEmpty) {
    text->SetText("<link=\"\">nothing</link>");
    EXPECT_EQ(text->FindLinkAt(Cell(0, 0)), "");
}

}  // namespace
}  // namespace engine
