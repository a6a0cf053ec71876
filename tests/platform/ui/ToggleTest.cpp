/*
 * Collects the values a toggle reports, so that the tests can tell a real change from a repeated
 * or silent one. Setting the value from code works even while the toggle is hidden, but a click
 * needs it to be usable.
 */
#include "UiFixture.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

using testing::UiFixture;

class ToggleTest : public UiFixture {
protected:
    ToggleTest() {
        GameObject& canvas = AddCanvas("Canvas");
        toggle = &AddControl<Toggle>("Toggle", canvas, {0, 0, 100, 100});
        toggle->onValueChanged.Subscribe([this](bool on) { changes.push_back(on); });
    }
    Toggle* toggle;
    std::vector<bool> changes;
};

TEST_F(ToggleTest, ValueChangedIsRaisedOnlyOnARealChange) {
    toggle->SetIsOn(false);  // already off
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingWithoutNotifyChangesTheValueSilently) {
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(changes.empty());
    // Compared with the silently set value, not with the last one reported, so no event follows.
    toggle->SetIsOn(true);  // no change from the silent value
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleTest, CodeSetsAHiddenToggleWithItsEventButThePlayerCannotClickIt) {
    toggle->gameObject().SetActive(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    // The refused click must also leave the value alone, which is why it is still on below.
    EXPECT_FALSE(toggle->Click());
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(ToggleTest, AClickFlipsTheValueWhileInteractable) {
    EXPECT_TRUE(toggle->Click());
    EXPECT_TRUE(toggle->Click());
    toggle->SetInteractable(false);
    EXPECT_FALSE(toggle->Click());
    // The two accepted clicks turn it on and off again, and the refused third adds nothing.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace engine
