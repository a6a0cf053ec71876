// What only a first run shows, in the real scenes: the boot screen's
// recommendation, and Level 1's tutorial that follows the player's first
// touch and drag; once done, neither shows again.
#include "game/flow/PrefsKeys.h"
#include "game/ui/Onboarding.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

class FirstRunTest : public testing::LevelFlowFixture {
protected:
    // Inactive ones included: the tutorial's objects are UI rectangles or its canvas.
    engine::GameObject* Named(std::string_view name) const {
        for (auto* rect : engine.FindObjectsOfType<engine::RectTransform>(true))
            if (rect->gameObject().name() == name) return &rect->gameObject();
        for (auto* canvas : engine.FindObjectsOfType<engine::Canvas>(true))
            if (canvas->gameObject().name() == name) return &canvas->gameObject();
        return nullptr;
    }
    engine::GameObject* TutorialUI() const { return Named("TutorialUI"); }
};

TEST_F(FirstRunTest, TheFirstTouchAndDragTakeThePlayerThroughTheTutorialWhichIsThenGone) {
    Record(R"({"time": 0.5, "joystick": [0, 1]}, {"time": 1.5, "joystick": [0, 0]})");
    StartIn("Level 1");
    ASSERT_NE(Find<Onboarding>(), nullptr);
    EXPECT_TRUE(Find<Onboarding>()->IsArmed());
    EXPECT_TRUE(TutorialUI()->activeSelf());
    Run(1.0f);
    EXPECT_TRUE(Named("DragHint")->activeSelf());
    EXPECT_FALSE(engine::Prefs::HasKey(PREFS_ONBOARDING_DONE));
    Run(1.0f);
    EXPECT_EQ(Find<Onboarding>(), nullptr);
    EXPECT_FALSE(TutorialUI()->activeSelf());
    EXPECT_TRUE(engine::Prefs::HasKey(PREFS_ONBOARDING_DONE));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << ::testing::PrintToString(log.Errors());
}

TEST_F(FirstRunTest, ATutorialAlreadyDoneStaysHiddenWhenTheLevelIsPlayedAgain) {
    engine::Prefs::SetString(PREFS_ONBOARDING_DONE, ONBOARDING_DONE_VALUE);
    StartIn("Level 1");
    Run(0.5f);
    ASSERT_NE(Find<Onboarding>(), nullptr);
    EXPECT_FALSE(Find<Onboarding>()->IsArmed());
    EXPECT_FALSE(TutorialUI()->activeSelf());
}

TEST_F(FirstRunTest, TheBootScreensRecommendationShowsOnTheFirstLaunchOnly) {
    engine.LoadScene("Boot");
    engine.Step(testing::kFrame);
    engine.Step(testing::kFrame);
    ASSERT_NE(Named("RecommendationText"), nullptr);
    EXPECT_TRUE(Named("RecommendationText")->activeInHierarchy());
    EXPECT_TRUE(engine::Prefs::HasKey(PREFS_RECOMMENDED_SHOWN));

    engine.LoadScene("Boot");  // as the next launch starts
    engine.Step(testing::kFrame);
    engine.Step(testing::kFrame);
    EXPECT_TRUE(Named("Recommendation")->activeInHierarchy());
    EXPECT_FALSE(Named("RecommendationText")->activeInHierarchy());
}

}  // namespace
}  // namespace game
