/*
 * Checks which objects make up the visible interface and in what order they are listed. Canvases
 * are sorted by their sorting order, and each is followed by the objects it draws, parents before
 * children. A nested canvas takes its part of the tree out of the outer one and is sorted by
 * itself.
 */
#include "UiFixture.h"
#include "platform/ui/UiElements.h"

namespace engine {
namespace {

using testing::UiFixture;

class UiElementsTest : public UiFixture {
protected:
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const UiElement& e : CollectUiElements(engine)) names.push_back(e.object->name());
        return names;
    }
};

TEST_F(UiElementsTest, CanvasesComeInSortingOrderAndTheirObjectsInHierarchyOrder) {
    // Created first but sorted last, so creation order alone would give the wrong list.
    GameObject& top = AddCanvas("Top", 5);
    GameObject& bottom = AddCanvas("Bottom", -1);
    GameObject& panel = AddElement("Panel", bottom, {0, 0, 10, 10});
    AddElement("PanelChild", panel, {0, 0, 5, 5});
    AddElement("Sibling", bottom, {0, 0, 10, 10});
    AddElement("TopChild", top, {0, 0, 10, 10});
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Bottom", "Panel", "PanelChild", "Sibling", "Top", "TopChild"}));
}

TEST_F(UiElementsTest, HiddenObjectsAndDisabledCanvasesAreLeftOut) {
    GameObject& shown = AddCanvas("Shown");
    GameObject& hidden = AddElement("Hidden", shown, {0, 0, 10, 10});
    AddElement("UnderHidden", hidden, {0, 0, 10, 10});
    hidden.SetActive(false);
    GameObject& off = AddCanvas("Off");
    AddElement("UnderOff", off, {0, 0, 10, 10});
    // The object stays active and just its canvas component is off, which must still remove
    // everything it draws.
    off.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Shown"}));
}

TEST_F(UiElementsTest, ANestedCanvasDrawsItsOwnPartOfTheTreeInItsOwnOrder) {
    GameObject& outer = AddCanvas("Outer", 0);
    AddElement("OuterChild", outer, {0, 0, 10, 10});
    GameObject& inner = AddElement("Inner", outer, {0, 0, 10, 10});
    // With -5 against 0 the inner canvas comes before the outer one, although it lies below it in
    // the tree.
    inner.AddComponent<Canvas>().SetSortingOrder(-5);
    AddElement("InnerChild", inner, {0, 0, 10, 10});
    std::vector<UiElement> elements = CollectUiElements(engine);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Inner", "InnerChild", "Outer", "OuterChild"}));
    // The 10 x 10 rectangle given to this object no longer counts once it has a canvas.
    EXPECT_EQ(elements[0].screenRect, (Rect{0, 0, 1080, 1920}));  // a canvas covers the screen
    EXPECT_EQ(elements[1].canvas, inner.GetComponent<Canvas>());
    EXPECT_EQ(elements[1].screenRect, (Rect{0, 0, 10, 10}));
}

}  // namespace
}  // namespace engine
