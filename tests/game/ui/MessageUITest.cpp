/*
 * Checks that a hint line shows one message at a time: a message sent while another is up is
 * dropped, not queued, and has to be sent again after the hide.
 */
#include "game/ui/MessageUI.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

class MessageUITest : public testing::GameTest {
protected:
    void SetUp() override {
        engine::SceneFile::Parse(R"({"objects": [
            {"id": 1, "name": "HintLine", "components": [{"type": "MessageUI", "fields": {"_messageText": 2}}]},
            {"id": 2, "name": "HintText", "parent": 1, "active": false, "components": [{"type": "Text"}]}]})",
                                 "hint")
            ->Instantiate(engine, nullptr);
        hint = engine.FindObjectOfType<MessageUI>();
        // HintText starts inactive, so the search is told to include inactive objects.
        text = engine.FindObjectOfType<engine::Text>(true);
    }
    bool Visible() const { return text->gameObject().activeInHierarchy(); }

    MessageUI* hint = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(MessageUITest, TheFirstHintStaysUntilItIsHiddenThenTheNextOneShows) {
    EXPECT_FALSE(Visible());
    hint->ShowMessage("Find the key");
    hint->ShowMessage("Read the note");
    EXPECT_TRUE(Visible());
    EXPECT_EQ(text->text(), "Find the key");
    hint->HideMessage();
    EXPECT_FALSE(Visible());
    // Hiding with nothing on show must be harmless and leave the line ready for the next message.
    hint->HideMessage();
    EXPECT_FALSE(hint->IsShowing());
    hint->ShowMessage("Read the note");
    EXPECT_TRUE(Visible());
    EXPECT_EQ(text->text(), "Read the note");
}

}  // namespace
}  // namespace game
