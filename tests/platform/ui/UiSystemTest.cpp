/*
 * Checks how pointer input is turned into button clicks and toggle flips. Each test lays out
 * overlapping or neighbouring controls in pixels, moves the pointer through the fixture and then
 * reads the outcome. Button clicks are collected as object names in one list that keeps growing
 * during a test, so later expectations include the earlier taps. Input has an effect only once the
 * engine steps, which the fixture's pointer helpers do after setting the pointer.
 */
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

using testing::UiFixture;

class UiSystemTest : public UiFixture {
protected:
    // Counts the clicks of a button under the name of its object.
    Button& Counted(Button& button) {
        // The handler writes to `clicked`, which is destroyed before the engine in the base class,
        // so no click may be raised during teardown.
        button.onClick.Subscribe([this, name = button.gameObject().name()] { clicked.push_back(name); });
        return button;
    }
    std::vector<std::string> clicked;
};

TEST_F(UiSystemTest, APressAndReleaseInsideAButtonClicksItAndAnywhereElseDoesNot) {
    GameObject& canvas = AddCanvas("Canvas");
    // Covers x from 100 up to but not including 300, and y from 100 up to but not including 180,
    // so of the four taps only (150, 140) lands inside.
    Counted(AddControl<Button>("Play", canvas, {100, 100, 200, 80}));
    Tap({150, 140});
    Tap({99, 140});   // just left of it
    Tap({300, 140});  // its right edge belongs to the neighbour
    Tap({150, 180});  // its top edge too
    EXPECT_EQ(clicked, (std::vector<std::string>{"Play"}));
}

TEST_F(UiSystemTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    GameObject& canvas = AddCanvas("Canvas");
    Counted(AddControl<Button>("A", canvas, {0, 0, 100, 100}));
    Counted(AddControl<Button>("B", canvas, {200, 0, 100, 100}));
    PointerDown({50, 50});
    PointerUp({250, 50});  // slid from A to B
    // No control lies at (500, 500), so this press has no button to pair with the release on A.
    PointerDown({500, 500});
    PointerUp({50, 50});  // slid from nothing onto A
    EXPECT_TRUE(clicked.empty());
    PointerDown({50, 50});
    Input::SetPointer({60, 60}, true);  // a small drag within A
    engine.Step(kFrame);
    PointerUp({60, 60});
    EXPECT_EQ(clicked, (std::vector<std::string>{"A"}));
}

TEST_F(UiSystemTest, TheTopmostCanvasTakesThePointerWhateverTheCreationOrder) {
    GameObject& front = AddCanvas("Front", 10);
    GameObject& back = AddCanvas("Back", 0);
    Counted(AddControl<Button>("FrontButton", front, {0, 0, 100, 100}));
    Counted(AddControl<Button>("BackButton", back, {0, 0, 100, 100}));
    Tap({50, 50});
    EXPECT_EQ(clicked, (std::vector<std::string>{"FrontButton"}));

    // Moves Front from 10 to below Back's 0 after a tap has already been handled, so the new order
    // must count on the next one. The list still holds the first click, hence the check of its
    // last entry only.
    front.GetComponent<Canvas>()->SetSortingOrder(-1);
    Tap({50, 50});
    EXPECT_EQ(clicked.back(), "BackButton");
}

TEST_F(UiSystemTest, WithEqualOrdersTheLaterCanvasAndTheLaterSiblingAreOnTop) {
    GameObject& first = AddCanvas("First");
    GameObject& second = AddCanvas("Second");
    Counted(AddControl<Button>("InFirst", first, {0, 0, 100, 100}));
    Counted(AddControl<Button>("InSecond", second, {0, 0, 100, 100}));
    // Both lie in the first canvas at x 300 to 400, where the second canvas has nothing, so only
    // sibling order decides this tap.
    Counted(AddControl<Button>("Under", first, {300, 0, 100, 100}));
    Counted(AddControl<Button>("Over", first, {300, 0, 100, 100}));
    Tap({50, 50});
    Tap({350, 50});
    EXPECT_EQ(clicked, (std::vector<std::string>{"InSecond", "Over"}));
}

TEST_F(UiSystemTest, ARaycastTargetWithoutAHandlerBlocksWhatLiesBelowIt) {
    GameObject& canvas = AddCanvas("Canvas");
    Counted(AddControl<Button>("Button", canvas, {0, 0, 100, 100}));
    // Created after the button, so it is the later sibling and lies on top.
    Image& curtain = AddElement("Curtain", canvas, {0, 0, 1080, 1920}).AddComponent<Image>();
    Tap({50, 50});
    EXPECT_TRUE(clicked.empty());

    curtain.SetRaycastTarget(false);
    Tap({50, 50});
    // Restored so that the next tap gets through only because the image is disabled.
    curtain.SetRaycastTarget(true);
    curtain.SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Button", "Button"}));
}

TEST_F(UiSystemTest, OnlyRaycastTargetsAreHitAndAHitOnALabelReachesItsButton) {
    GameObject& canvas = AddCanvas("Canvas");
    Button& button = Counted(AddControl<Button>("Button", canvas, {0, 0, 300, 100}));
    // Takes away the only thing on the button that can be hit.
    button.GetComponent<Image>()->SetRaycastTarget(false);
    Tap({150, 50});
    EXPECT_TRUE(clicked.empty());

    // Spans x 100 to 200 of the button, so the tap at 150 hits it and the one at 50 misses.
    AddElement("Label", button.gameObject(), {100, 0, 100, 100}).AddComponent<Text>();
    Tap({150, 50});  // on the label
    Tap({50, 50});   // on the button but not its label
    EXPECT_EQ(clicked, (std::vector<std::string>{"Button"}));
}

TEST_F(UiSystemTest, ANonInteractableButtonTakesThePressWithoutClickingOrPassingItOn) {
    GameObject& canvas = AddCanvas("Canvas");
    Counted(AddControl<Button>("Below", canvas, {0, 0, 100, 100}));
    Button& above = Counted(AddControl<Button>("Above", canvas, {0, 0, 100, 100}));
    above.SetInteractable(false);
    Tap({50, 50});
    EXPECT_TRUE(clicked.empty());

    // With its object inactive, the upper button no longer blocks the lower one.
    above.gameObject().SetActive(false);
    Tap({50, 50});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Below"}));
}

TEST_F(UiSystemTest, TappingAToggleFlipsIt) {
    GameObject& canvas = AddCanvas("Canvas");
    Toggle& toggle = AddControl<Toggle>("Toggle", canvas, {0, 0, 100, 100});
    Tap({50, 50});
    EXPECT_TRUE(toggle.isOn());
    Tap({50, 50});
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(UiSystemTest, APressIsAnsweredInTheFrameOfTheRelease) {
    GameObject& canvas = AddCanvas("Canvas");
    Counted(AddControl<Button>("Button", canvas, {0, 0, 100, 100}));
    PointerDown({50, 50});
    // Sets the input without stepping, unlike `PointerUp`, to show that the click comes from the
    // step itself.
    Input::SetPointer({50, 50}, false);
    EXPECT_TRUE(clicked.empty());
    engine.Step(kFrame);
    EXPECT_EQ(clicked.size(), 1u);
}

}  // namespace
}  // namespace engine
