/*
 * Parses marked-up strings and compares the visible text and the link ranges with a table.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

namespace engine {
namespace {

// A link holds its id, its first visible character and the position after its last one. In "Read
// the terms." the link starts after 5 characters and is 9 long, giving 5 and 14.
struct ParseCase {
    const char* markup;
    const char* visible;
    std::vector<TextLink> links;
};

// A link left open ends where the next one starts or at the end of the text, and a two-byte
// character counts as one.
const ParseCase kCases[] = {
    {"plain text", "plain text", {}},
    {"<b>bold</b> and <color=#FF0000>red</color>", "bold and red", {}},
    {"Read <link=\"terms\">the terms</link>.", "Read the terms.", {{"terms", 5, 14}}},
    {"<link=privacy>A</link><link='faq'>B</link>", "AB", {{"privacy", 0, 1}, {"faq", 1, 2}}},
    {"<link=\"a\">one<link=\"b\">two</link>", "onetwo", {{"a", 0, 3}, {"b", 3, 6}}},
    {"tail <link=\"open\">to the end", "tail to the end", {{"open", 5, 15}}},
    {"<link=\"\">empty id</link>", "empty id", {{"", 0, 8}}},
    {"1 < 2 and <3 stay", "1 < 2 and <3 stay", {}},
    {"no end <b", "no end <b", {}},
    {"<link=\"x\">caf\xC3\xA9</link>!", "caf\xC3\xA9!", {{"x", 0, 4}}},
};

TEST(RichTextTest, TagsTakeNoRoomAndLinksCountVisibleCharacters) {
    for (const ParseCase& c : kCases) {
        RichText parsed = RichText::Parse(c.markup);
        EXPECT_EQ(parsed.visible, c.visible) << c.markup;
        EXPECT_EQ(parsed.links, c.links) << c.markup;
    }
}

}  // namespace
}  // namespace engine
