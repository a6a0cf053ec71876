/*
 * Shows a banner ad's picture, built from the game's template, and checks that it keeps up with
 * the state it is drawn from. The fixture points the content root at the game's content, sets the
 * view's background and calls ShowPicture. The tests then change the safe area, the view's fields
 * or the picture itself, call UpdatePictures and look at the named parts. Screen and content root
 * are static state, so the destructor puts both back.
 */
#include "platform/clientkits/AdNetworkViews.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace clientkits {
namespace {

using engine::Anchors;
using engine::Color;

// A banner drawn from the game's own template.
class AdNetworkViewsTest : public ::testing::Test {
protected:
    AdNetworkViewsTest() : previousContent(engine::Content::Root()) {
        engine::Content::SetRoot(DREADHOUSE_CONTENT_DIR);
        // Set before the picture is shown, because the first test expects black without any call
        // to UpdatePictures.
        view.background = Color::Black();
        AdNetworkViews::ShowPicture(view, "Templates/AdBanner");
    }
    ~AdNetworkViewsTest() override {
        engine::Screen::Reset();
        engine::Content::SetRoot(previousContent);
    }

    template <class T>
    T& Part(const std::string& name) {
        // Returns the first part that has both the type and the name. A missing part throws, so
        // callers can use the reference without a null check.
        for (T* part : view.picture.Get()->GetComponentsInChildren<T>(true))
            if (part->gameObject().name() == name) return *part;
        throw std::runtime_error("the banner has no " + name);
    }
    Anchors SafeAreaAnchors() {
        auto& rect = Part<engine::RectTransform>("SafeArea");
        return {rect.anchorMin(), rect.anchorMax()};
    }

    std::filesystem::path previousContent;
    engine::Engine world;
    AdNetworkViews views;
    // A reference into views, which therefore has to be declared above it.
    AdView& view = views.At(AdViewFormat::Banner, "banner");
};

TEST_F(AdNetworkViewsTest, APictureFollowsEveryChangeOfTheSafeAreaTheBackgroundAndTheAdItHolds) {
    ASSERT_NE(view.picture.Get(), nullptr);
    EXPECT_EQ(Part<engine::Image>("Background").color(), Color::Black());
    EXPECT_EQ(Part<engine::Text>("Label").text(), "");

    engine::Screen::SetSafeArea({0, 192, 1080, 1536});
    views.UpdatePictures();
    EXPECT_EQ(SafeAreaAnchors(), engine::Screen::SafeAreaAnchors());
    // Without this check, the comparison above would also pass if the safe area still filled the
    // whole screen and the anchors had never moved.
    EXPECT_NE(SafeAreaAnchors(), (Anchors{{0, 0}, {1, 1}}));

    view.background = Color::White();
    views.UpdatePictures();
    EXPECT_EQ(Part<engine::Image>("Background").color(), Color::White());

    view.hasAd = true;
    view.facts.networkName = "Network";
    view.facts.creativeId = "creative-1";
    views.UpdatePictures();
    EXPECT_EQ(Part<engine::Text>("Label").text(), "Ad: Network creative-1");
    // hasAd stays true here, so the label can only change if the ad's facts are compared as well
    // as the flag.
    view.facts.creativeId = "creative-2";
    views.UpdatePictures();
    EXPECT_EQ(Part<engine::Text>("Label").text(), "Ad: Network creative-2");
}

TEST_F(AdNetworkViewsTest, AFrameWithNothingChangedLeavesThePictureAsItIs) {
    // The text acts as a marker: the view holds no ad, so a rewritten label would be empty again.
    Part<engine::Text>("Label").SetText("set by hand");
    views.UpdatePictures();
    EXPECT_EQ(Part<engine::Text>("Label").text(), "set by hand");
}

}  // namespace
}  // namespace clientkits
