/*
 * Drives an Animator through its states and checks which one it reports and how far it has run.
 * Each test spawns its Animator from JSON through the fixture, calls it directly and moves time on
 * with engine steps. Time is read as a fraction of the current state's clip, so the same step
 * counts for more in a short clip than in a long one.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include "tests/platform/animation/AnimationTestSupport.h"

namespace engine {
namespace {

class AnimatorTest : public testing::AnimationTest {
protected:
    // "Sway" plays Idle (2 s, loops); "Fall" plays Take (1 s, once); "Pose" has no clip.
    Animator& Prop(const std::string& defaultState = "") {
        Json states = {
            {{"name", "Sway"}, {"clip", "Idle"}}, {{"name", "Fall"}, {"clip", "Take"}}, {{"name", "Pose"}}};
        return *Spawn("Animator", {{"states", states}, {"defaultState", defaultState}})
                    .GetComponent<Animator>();
    }
};

TEST_F(AnimatorTest, ItStartsInItsDefaultStateOrElseInTheFirst) {
    EXPECT_EQ(Prop("Fall").currentState(), "Fall");
    EXPECT_EQ(Prop().currentState(), "Sway");
}

TEST_F(AnimatorTest, AStateStartsAtTheGivenTimeAndRunsAtTheAnimatorsSpeed) {
    Animator& animator = Prop();
    animator.Play("Sway", 0, 0.25f);
    // 0.5 s of the 2 s clip adds 0.25 to the starting 0.25.
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    animator.SetSpeed(2.0f);
    // At speed 2 this covers 3 s, or 1.5 passes, on top of the 0.5 already run.
    engine.Step(1.5f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 2.0f);  // a looping state counts its passes

    animator.Play("Fall", 0, 0.5f);
    // Speed 2 outlasts the change of state, so the sum would be 0.5 + 2, but a clip that plays
    // once stops at 1.
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.0f);
    animator.Play("Pose", 0, 0.25f);
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, ASwitchedOffAnimatorKeepsItsTime) {
    Animator& animator = Prop();
    animator.SetEnabled(false);
    engine.Step(1.0f);
    EXPECT_EQ(animator.normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, AnUnknownStateOrLayerIsReportedAndChangesNothing) {
    Animator& animator = Prop();
    animator.Play("Sway", 0, 0.5f);
    animator.Play("Dance");
    // "Fall" is a state it has, so the layer number alone makes this call fail.
    animator.Play("Fall", 1);
    EXPECT_EQ(animator.currentState(), "Sway");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Dance'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "layer 1"));
}

TEST_F(AnimatorTest, ParametersKeepWhatWasSetAndUnsetOnesReadZero) {
    Animator& animator = Prop();
    EXPECT_FALSE(animator.GetTrigger("Open"));
    EXPECT_FALSE(animator.GetBool("Lit"));
    EXPECT_EQ(animator.GetFloat("Wind"), 0.0f);
    EXPECT_EQ(animator.GetInteger("Step"), 0);

    animator.SetTrigger("Open");
    animator.SetBool("Lit", true);
    animator.SetFloat("Wind", 0.75f);
    animator.SetInteger("Step", 3);
    // The frame matters: a trigger stays set until ResetTrigger and is not used up by a step.
    engine.Step(0.1f);
    EXPECT_TRUE(animator.GetTrigger("Open"));
    EXPECT_TRUE(animator.GetBool("Lit"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Wind"), 0.75f);
    EXPECT_EQ(animator.GetInteger("Step"), 3);

    animator.ResetTrigger("Open");
    animator.SetBool("Lit", false);
    EXPECT_FALSE(animator.GetTrigger("Open"));
    EXPECT_FALSE(animator.GetBool("Lit"));
}

}  // namespace
}  // namespace engine
