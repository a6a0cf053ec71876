/*
 * Checks that a click reaches its subscribers, and reports success, only when nothing blocks the
 * button. The button sits on a panel of its own so that a hidden ancestor can be tested apart from
 * the button's own state.
 */
#include "UiFixture.h"
#include "platform/ui/Button.h"

namespace engine {
namespace {

using testing::UiFixture;

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        GameObject& canvas = AddCanvas("Canvas");
        panel = &AddElement("Panel", canvas, {0, 0, 500, 500});
        button = &AddControl<Button>("Button", *panel, {10, 10, 100, 50});
        button->onClick.Subscribe([this] { ++clicks; });
    }
    GameObject* panel;
    Button* button;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickRaisesOnClickOnlyWhileInteractableEnabledAndActive) {
    struct Case {
        const char* name;
        bool interactable, enabled, parentActive;
        bool clicks;
    };
    // After the usable row, each row switches off a single condition, so a failure points to the
    // condition that was ignored.
    const Case cases[] = {
        {"usable", true, true, true, true},
        {"not interactable", false, true, true, false},
        {"component disabled", true, false, true, false},
        {"parent hidden", true, true, false, false},
    };
    for (const Case& c : cases) {
        button->SetInteractable(c.interactable);
        button->SetEnabled(c.enabled);
        panel->SetActive(c.parentActive);
        // Cleared per row because the subscriber from the constructor keeps counting across the
        // whole table.
        clicks = 0;
        EXPECT_EQ(button->Click(), c.clicks) << c.name;
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
    }
}

}  // namespace
}  // namespace engine
