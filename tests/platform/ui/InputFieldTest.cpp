/*
 * Records the change, submit and end events of a text field in one list, so that both their order
 * and their absence can be checked. Code sets the text directly, while typing stands for the
 * player and is refused when the field is not interactable.
 */
#include "UiFixture.h"
#include "platform/ui/InputField.h"

namespace engine {
namespace {

using testing::UiFixture;

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        GameObject& canvas = AddCanvas("Canvas");
        field = &AddControl<InputField>("Field", canvas, {0, 0, 300, 60});
        field->onValueChanged.Subscribe([this](std::string t) { events.push_back("changed " + t); });
        field->onSubmit.Subscribe([this](std::string t) { events.push_back("submit " + t); });
        field->onEndEdit.Subscribe([this](std::string t) { events.push_back("end " + t); });
    }
    InputField* field;
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, ValueChangedFollowsRealChangesOnly) {
    field->SetText("7");
    field->SetText("7");
    // The silent change raises nothing but still becomes the current text.
    field->SetTextWithoutNotify("8");
    field->SetText("9");
    EXPECT_EQ(events, (std::vector<std::string>{"changed 7", "changed 9"}));
}

TEST_F(InputFieldTest, TypingReplacesTheTextThenSubmitsAndEndsTheEdit) {
    EXPECT_TRUE(field->Type("12", true));
    // Typing the same text again without submitting raises neither a change nor a submit, just the
    // fourth event, "end 12".
    EXPECT_TRUE(field->Type("12", false));
    EXPECT_EQ(events, (std::vector<std::string>{"changed 12", "submit 12", "end 12", "end 12"}));
    EXPECT_EQ(field->text(), "12");
}

TEST_F(InputFieldTest, APlayerCannotTypeIntoAFieldThatIsNotInteractable) {
    field->SetInteractable(false);
    EXPECT_FALSE(field->Type("5", true));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace engine
