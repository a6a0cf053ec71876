/*
 * Loads clips by name from the fixture content and checks the values read, the reports for bad
 * files and the limit on clips built in code. A transition is then read from JSON, where the clip
 * name leads to the same loaded clip and the transition's speed is combined with the clip's own.
 */
#include "platform/animation/ClipAsset.h"

#include <gtest/gtest.h>

#include "platform/animation/ClipTransition.h"
#include "tests/platform/animation/AnimationTestSupport.h"

namespace engine {
namespace {

class ClipAssetTest : public testing::AnimationTest {};

TEST_F(ClipAssetTest, AClipIsReadOnceFromItsFile) {
    auto take = ClipAsset::LoadAsset("Take");
    ASSERT_TRUE(take);
    EXPECT_EQ(take->name(), "Take");
    EXPECT_FLOAT_EQ(take->length(), 1.0f);
    EXPECT_FALSE(take->looping());
    EXPECT_FLOAT_EQ(take->speed(), 1.0f);
    // Comparing the pointers shows that the second load gave back the first object, not an equal
    // copy.
    EXPECT_EQ(ClipAsset::LoadAsset("Take"), take);

    auto walk = ClipAsset::LoadAsset("Walk");
    ASSERT_TRUE(walk);
    EXPECT_TRUE(walk->looping());
    EXPECT_FLOAT_EQ(ClipAsset::LoadAsset("Fast")->speed(), 2.0f);
}

TEST_F(ClipAssetTest, ABadOrMissingClipIsReportedAndReadsAsNone) {
    struct Case {
        const char* name;
        const char* report;
    };
    // A bad file gives null and not an exception, so the report text is what tells the causes
    // apart.
    for (const Case& c : {Case{"Nowhere", "missing"}, Case{"ZeroLength", "'length'"},
                          Case{"NegativeLength", "NegativeLength.json, field 'length': must be above 0 seconds"},
                          Case{"HugeSpeed", "HugeSpeed.json, field 'speed': number out of range"},
                          Case{"UnknownField", "unknown field"}, Case{"NotJson", "not valid JSON"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClipAsset::LoadAsset(c.name), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.report));
    }
}

TEST_F(ClipAssetTest, AClipMadeInCodeMustLastLongerThanZero) {
    EXPECT_THROW(ClipAsset("Still", 0.0f, false), std::invalid_argument);
    EXPECT_FLOAT_EQ(ClipAsset("Blink", 0.2f, false).length(), 0.2f);
}

TEST_F(ClipAssetTest, ATransitionReadsItsClipFadeAndSpeedFromTheScene) {
    ClipTransition transition;
    ReadFields(&transition, FieldsOf<ClipTransition>(), Json::parse(R"({"clip": "Fast", "fadeDuration": 0.1, "speed": 1.5})"),
               {"test", "", "", "", nullptr});
    EXPECT_EQ(transition.clip, ClipAsset::LoadAsset("Fast"));
    EXPECT_FLOAT_EQ(transition.fadeDuration, 0.1f);
    // The clip's own 2 times the transition's 1.5.
    EXPECT_FLOAT_EQ(transition.PlaySpeed(), 3.0f);
    // Inside scene data a clip that can't be loaded is an error: LoadAsset alone returns null for
    // this name, ReadFields throws.
    EXPECT_THROW(ReadFields(&transition, FieldsOf<ClipTransition>(), Json::parse(R"({"clip": "Nowhere"})"),
                            {"test", "", "", "", nullptr}),
                 ContentError);
}

}  // namespace
}  // namespace engine
