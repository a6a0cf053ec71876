// The presentation components on the fixed clock: the staggered reveal, the
// scale-in, the punch, the billboard, the safe area, the one-time message and
// the first-run tutorial.
#include <cmath>

#include "game/flow/PrefsKeys.h"
#include "game/ui/AnimatedUI.h"
#include "game/ui/Onboarding.h"
#include "game/ui/OrderShowAnimation.h"
#include "game/ui/Punch.h"
#include "game/ui/ShowAnimation.h"
#include "platform/engine/SceneFile.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using engine::Vec3;

class PresentationTest : public testing::GameTest {
protected:
    // Takes the scene's objects as JSON without the surrounding array. The roots are kept as
    // handles because a case may destroy them or a component may remove its own object, and Object
    // then searches only the live ones.
    void Spawn(const std::string& objects) {
        for (auto* root : engine::SceneFile::Parse(R"({"objects": [)" + objects + "]}", "ui")
                              ->Instantiate(engine, nullptr))
            roots.emplace_back(root);
    }
    // Inactive objects included.
    engine::GameObject* Object(const char* name) const {
        return testing::FindByName(testing::Live(roots), name);
    }
    // Reads the object's own flag and ignores its parents, so a child of a hidden object can still
    // count as shown. The object must exist.
    bool Shown(const char* name) const { return Object(name)->activeSelf(); }

    std::vector<engine::Handle<engine::GameObject>> roots;
};

class AnimatedUITest : public PresentationTest {
protected:
    void SetUp() override {
        Spawn(R"({"id": 1, "name": "Cutscene", "active": false, "components": [{"type": "ClipPlayer"},
            {"type": "AnimatedUI", "fields": {"_activate": {"clip": "PlayerTake"}, "_deactivate": {"clip": "PlayerOpenDoor"}}}]})");
        overlay = Object("Cutscene")->GetComponent<AnimatedUI>();
        // The overlay's object starts inactive, so the fixture finds it through Object and
        // initialises it by hand before any case shows or hides it.
        overlay->Init();
    }
    AnimatedUI* overlay = nullptr;
};

TEST_F(AnimatedUITest, HidingWaitsForTheHideClipsEnd) {
    overlay->Activate();
    EXPECT_TRUE(Shown("Cutscene"));
    overlay->Deactivate();
    Run(1.0f);
    EXPECT_TRUE(Shown("Cutscene")) << "the hide clip lasts 1.2 s";
    // The total is now 1.3 s, just past the clip's 1.2 s.
    Run(0.3f);
    EXPECT_FALSE(Shown("Cutscene"));
}

TEST_F(AnimatedUITest, ShowingAgainDuringTheHideClipIsNotUndoneByThatClipsEnd) {
    overlay->Activate();
    overlay->Deactivate();
    Run(0.5f);
    overlay->Activate();
    // The hide clip began 0.5 s before the second Activate and would have ended 0.7 s after it.
    // Running 1.5 s passes that moment, so a hide still pending from the first clip would show up
    // here.
    Run(1.5f);
    EXPECT_TRUE(Shown("Cutscene"));
}

class OrderShowAnimationTest : public PresentationTest {
protected:
    // The entries are the JSON list for _objectsShow, in which id 4 is Title and id 5 is Play. All
    // of the objects to reveal start inactive, so whatever is shown later was shown by the reveal.
    void Build(const std::string& entries) {
        Spawn(R"({"id": 1, "name": "Menu", "components": [{"type": "OrderShowAnimation", "fields": {
                "_delay": 0.2, "_curtain": 2, "_BG": 3, "_durationBG": 0.3, "_objectsShow": )" +
              entries + R"(}}]},
            {"id": 2, "name": "Curtain", "active": false},
            {"id": 3, "name": "Backdrop", "active": false, "components": [{"type": "Image", "fields": {"color": "#203040"}}]},
            {"id": 4, "name": "Title", "active": false},
            {"id": 5, "name": "Play", "active": false})");
        reveal = engine.FindObjectOfType<OrderShowAnimation>();
    }
    float BackdropAlpha() const { return Object("Backdrop")->GetComponent<engine::Image>()->color().a; }
    OrderShowAnimation* reveal = nullptr;
};

TEST_F(OrderShowAnimationTest, ShowsEachEntryAfterItsDelayBehindACurtainOverAFadingBackdrop) {
    // The waits add up: Title is due at 0.2 + 0.1 = 0.3 s and Play another 0.3 s later, at 0.6 s.
    // The entry without an object shows nothing, but it must not stop the entries behind it.
    Build(R"([{"go": 4, "delay": 0.1}, {"go": null, "delay": 0}, {"go": 5, "delay": 0.3}])");
    reveal->ActivateShow();
    EXPECT_TRUE(Shown("Curtain"));
    EXPECT_TRUE(Shown("Backdrop"));
    // The backdrop's alpha is zero as soon as ActivateShow returns, before any frame has run, so
    // it never flashes at full strength.
    EXPECT_NEAR(BackdropAlpha(), 0.0f, 1e-5f);
    Run(0.25f);
    EXPECT_FALSE(Shown("Title"));
    EXPECT_GT(BackdropAlpha(), 0.3f);
    Run(0.1f);  // 0.35 s
    EXPECT_TRUE(Shown("Title"));
    EXPECT_FALSE(Shown("Play"));
    EXPECT_TRUE(Shown("Curtain"));
    Run(0.35f);  // 0.7 s
    EXPECT_TRUE(Shown("Play"));
    EXPECT_FALSE(Shown("Curtain"));
    EXPECT_NEAR(BackdropAlpha(), 1.0f, 1e-5f);
}

TEST_F(OrderShowAnimationTest, AnEmptyListHoldsTheCurtainForTheDelayAndStillFadesTheBackdropIn) {
    Build("[]");
    reveal->ActivateShow();
    // The curtain is checked on both sides of the 0.2 s delay, at 0.15 s and 0.25 s. By 0.45 s the
    // 0.3 s fade is over as well.
    Run(0.15f);
    EXPECT_TRUE(Shown("Curtain"));
    Run(0.1f);
    EXPECT_FALSE(Shown("Curtain"));
    Run(0.2f);
    EXPECT_NEAR(BackdropAlpha(), 1.0f, 1e-5f);
}

TEST_F(OrderShowAnimationTest, DisablingItMidRevealHidesWhatWasShownLiftsTheCurtainAndShowsNoMore) {
    // Title is due at 0.2 s and Play at 0.7 s, so disabling at 0.3 s falls between them. The later
    // run reaches 1.3 s, well past the time Play would have appeared.
    Build(R"([{"go": 4, "delay": 0}, {"go": 5, "delay": 0.5}])");
    reveal->ActivateShow();
    Run(0.3f);
    ASSERT_TRUE(Shown("Title"));
    reveal->SetEnabled(false);
    EXPECT_FALSE(Shown("Title"));
    EXPECT_FALSE(Shown("Curtain")) << "an interrupted reveal must not leave input blocked";
    Run(1.0f);
    EXPECT_FALSE(Shown("Play"));
}

TEST_F(PresentationTest, ShowAnimationScalesInAlongItsCurvesAndRestartsFromNothing) {
    // The three curves differ so that a mixed-up axis is noticed: x climbs to 2, y climbs to 1 and
    // z stays at 1.
    Spawn(R"({"id": 1, "name": "Badge", "components": [{"type": "ShowAnimation", "fields": {"_duration": 0.5,
        "_animationCurveX": [[0, 0], [1, 2]], "_animationCurveY": [[0, 0], [1, 1]], "_animationCurveZ": [[0, 1], [1, 1]]}}]})");
    auto& show = *engine.FindObjectOfType<ShowAnimation>();
    engine::Transform& badge = show.transform();
    show.Show();
    EXPECT_NEAR(badge.localScale().x, 0.0f, 1e-5f);
    EXPECT_NEAR(badge.localScale().z, 1.0f, 1e-5f);
    Run(0.25f);
    // Halfway through, x is at 1 and y at 0.5. The tolerance for x is twice that for y because x
    // climbs twice as fast, so one frame of lag costs it twice as much.
    EXPECT_NEAR(badge.localScale().x, 1.0f, 0.1f);
    EXPECT_NEAR(badge.localScale().y, 0.5f, 0.05f);
    show.Show();
    EXPECT_NEAR(badge.localScale().x, 0.0f, 1e-5f) << "a restart begins again from nothing";
    // The first run had 0.25 s left when it was restarted. Had it gone on, it would have set full
    // size by now, while the restarted run has y at about 0.8.
    Run(0.4f);
    EXPECT_LT(badge.localScale().y, 0.9f);
    Run(0.2f);
    EXPECT_EQ(badge.localScale(), Vec3::One()) << "it ends at full size, not at the curves' end";
}

class PunchTest : public PresentationTest {
protected:
    void SetUp() override {
        Spawn(
            R"({"id": 1, "name": "Coin", "components": [{"type": "Punch", "fields": {"_target": 1, "_reload": 1}}]})");
        punch = engine.FindObjectOfType<Punch>();
    }
    // The largest scale reached over `seconds`.
    float PeakScaleX(float seconds) {
        float peak = 0.0f;
        for (float t = 0.0f; t < seconds; t += testing::kFrame) {
            engine.Step(testing::kFrame);
            peak = std::max(peak, punch->transform().localScale().x);
        }
        return peak;
    }
    Punch* punch = nullptr;
};

TEST_F(PunchTest, ASecondPunchWithinTheCoolDownIsIgnoredAndThePowerPunchIsTwiceAsStrong) {
    punch->StartPunch();
    // The first punch has settled back to exactly full size within these 0.4 s, so the next peak
    // can only come from a new punch.
    float first = PeakScaleX(0.4f);
    EXPECT_GT(first, 1.05f);
    EXPECT_EQ(punch->transform().localScale(), Vec3::One());
    punch->StartPunch();
    EXPECT_NEAR(PeakScaleX(0.4f), 1.0f, 1e-5f) << "within the 1 s cool-down";
    // 0.4 + 0.4 + 0.3 puts the clock at about 1.1 s, beyond the 1 s cool-down counted from the
    // first punch.
    Run(0.3f);
    punch->StartPowerPunch();
    // Strength is the excess over full size, not the scale itself: a first peak of 1.1 calls for a
    // power peak of 1.2.
    EXPECT_NEAR(PeakScaleX(0.4f) - 1.0f, 2.0f * (first - 1.0f), 0.02f);
}

TEST_F(PunchTest, APunchOfAGivenLengthIgnoresTheCoolDownAndStartsFromTheScaleItFinds) {
    punch->StartPunch();
    Run(0.05f);
    float midway = punch->transform().localScale().x;
    // Unless the scale is clearly away from 1 here, the check that the next punch starts from it
    // would prove nothing.
    ASSERT_GT(std::fabs(midway - 1.0f), 0.01f);
    punch->StartPunch(0.6f);
    EXPECT_NEAR(punch->transform().localScale().x, midway, 1e-5f);
    EXPECT_GT(PeakScaleX(0.5f), 1.0f);
    // This passes the end of the 0.6 s punch. It settles at full size and not at the midway scale
    // it started from.
    Run(0.2f);
    EXPECT_EQ(punch->transform().localScale(), Vec3::One());
}

class SafeAreaTest : public PresentationTest {
protected:
    void TearDown() override { engine::Screen::Reset(); }
    // The anchors are read straight after instantiation with no frame between, so the screen's
    // size and safe area have to be set before this is called.
    engine::Anchors Fitted() {
        Spawn(R"({"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
                 {"id": 2, "name": "Safe", "parent": 1, "components": [{"type": "RectTransform"}, {"type": "SafeArea"}]})");
        auto* rect = engine.FindObject("Safe")->GetComponent<engine::RectTransform>();
        return {rect->anchorMin(), rect->anchorMax()};
    }
};

TEST_F(SafeAreaTest, FitsTheRectangleToTheSafeAreaAsFractionsOfTheScreen) {
    engine::Screen::SetSize(1000, 2000);
    // The area starts at 100 and is 1800 high on a screen of 2000, which gives 100 / 2000 = 0.05
    // and (100 + 1800) / 2000 = 0.95.
    engine::Screen::SetSafeArea({0, 100, 1000, 1800});
    engine::Anchors anchors = Fitted();
    EXPECT_NEAR(anchors.min.y, 0.05f, 1e-6f);
    EXPECT_NEAR(anchors.max.y, 0.95f, 1e-6f);
    EXPECT_NEAR(anchors.max.x, 1.0f, 1e-6f);
}

TEST_F(SafeAreaTest, AScreenWithoutASizeLeavesTheRectangleOnTheWholeScreen) {
    // With a zero size there is no fraction to compute, so the anchors must keep their default
    // values.
    engine::Screen::SetSize(0, 0);
    engine::Anchors anchors = Fitted();
    EXPECT_EQ(anchors, engine::Anchors{});
}

TEST_F(PresentationTest, TheRecommendationShowsOnceAcrossRunsOfTheGame) {
    // Builds the scene, notes whether the tip came up, and clears everything away again, so that
    // each call acts like a fresh visit. The result is read before the objects are destroyed, and
    // the step lets the destruction take effect before the next call.
    auto created = [this] {
        Spawn(R"({"id": 1, "name": "Tip", "active": false},
                 {"id": 2, "name": "Recommendation", "components": [{"type": "Recommended", "fields": {"_message": 1}}]})");
        bool shown = Shown("Tip");
        for (auto* root : testing::Live(roots)) engine.Destroy(*root);
        roots.clear();
        engine.Step(testing::kFrame);
        return shown;
    };
    EXPECT_TRUE(created());
    EXPECT_FALSE(created());
    // The preferences let go of the store before it is destroyed, and the old store is closed
    // before the same file is opened again. What the last call sees therefore comes from the file
    // and not from memory.
    engine::Prefs::Use(nullptr);
    store.reset();
    store = engine::PreferenceStore::Open(PrefsFile());  // the next launch
    engine::Prefs::Use(store.get());
    EXPECT_FALSE(created());
}

class OnboardingTest : public PresentationTest {
protected:
    // The hand is a child of DragHint, and its final position is checked as a local one, relative
    // to that parent.
    void Build() {
        Spawn(R"({"id": 1, "name": "Tutorial", "components": [{"type": "Onboarding", "fields": {
                "_UI": 2, "_block1": 3, "_block2": 4, "_hand": 5, "_handFinalPos": [0, -200, 0]}}]},
            {"id": 2, "name": "TutorialUI", "active": false},
            {"id": 3, "name": "TouchHint", "active": false},
            {"id": 4, "name": "DragHint", "active": false},
            {"id": 5, "name": "Hand", "parent": 4})");
        tutorial = engine.FindObjectOfType<Onboarding>();
    }
    Onboarding* tutorial = nullptr;
};

TEST_F(OnboardingTest, WaitsForTheTouchThenShowsTheDragAndOnceMovedIsDoneAndGone) {
    Build();
    // Init arms the tutorial. Without it Activate does nothing, as the last case of the fixture
    // shows.
    tutorial->Init();
    tutorial->Activate();
    EXPECT_TRUE(Shown("TutorialUI"));
    EXPECT_TRUE(Shown("TouchHint"));
    Run(1.0f);
    EXPECT_FALSE(Shown("DragHint"));
    tutorial->Moved();  // a drag before the touch step is over waits for it
    tutorial->Selected();
    // Both hints are up during the change from touch to drag, while the hand is already on its way
    // down.
    Run(0.2f);
    EXPECT_TRUE(Shown("DragHint"));
    EXPECT_TRUE(Shown("TouchHint"));
    EXPECT_LT(Object("Hand")->transform().localPosition().y, -20.0f);
    Run(0.3f);
    EXPECT_FALSE(Shown("TouchHint"));
    EXPECT_NEAR(Object("Hand")->transform().localPosition().y, -200.0f, 1e-3f);
    // No second Moved is sent: the one made before Selected was remembered and ends the tutorial
    // once the hand has arrived.
    Run(0.1f);
    EXPECT_FALSE(Shown("TutorialUI"));
    EXPECT_EQ(engine.FindObject("Tutorial"), nullptr);
    EXPECT_EQ(engine::Prefs::GetString(PREFS_ONBOARDING_DONE), ONBOARDING_DONE_VALUE);
}

TEST_F(OnboardingTest, ATutorialNotArmedByTheSceneConductorNeverShows) {
    Build();
    tutorial->Activate();
    Run(0.5f);
    EXPECT_FALSE(Shown("TutorialUI"));
    EXPECT_FALSE(Shown("TouchHint"));
}

}  // namespace
}  // namespace game
