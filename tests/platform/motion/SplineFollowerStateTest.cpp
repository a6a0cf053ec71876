/*
 * Checks how a follower advances along a path and reports reaching its ends. Advance turns speed
 * and time into a share of the path length, moves the percent in the current direction and lets
 * the wrap mode decide what happens at an end. With the shared setup one frame covers 0.4 units,
 * or 0.04 of the path.
 */
#include <gtest/gtest.h>

#include "platform/motion/SplineFollowerState.h"

namespace engine {
namespace {

constexpr float kFrame = 0.1f;

// A follower on a 10-unit path at 4 units per second: 25 frames from end to end.
SplineFollowerState Follower(FollowWrap wrap) {
    SplineFollowerState state;
    state.SetPathLength(10.0f);
    state.SetSpeed(4.0f);
    state.SetWrap(wrap);
    return state;
}

// Counts the calls that reported an end. The state is passed by reference, so the follower stays
// where the frames took it.
int CountEnds(SplineFollowerState& state, int frames) {
    int ends = 0;
    for (int i = 0; i < frames; ++i) ends += state.Advance(kFrame) ? 1 : 0;
    return ends;
}

TEST(SplineFollowerState, ClampReportsTheEndOnceAndStopsThere) {
    SplineFollowerState state = Follower(FollowWrap::Clamp);
    EXPECT_EQ(CountEnds(state, 24), 0);
    EXPECT_NEAR(state.Percent(), 0.96, 1e-6);
    EXPECT_TRUE(state.Advance(kFrame));
    // Exact, as clamping sets the end itself and leaves no rounding error.
    EXPECT_EQ(state.Percent(), 1.0);
    EXPECT_EQ(CountEnds(state, 50), 0);
    EXPECT_EQ(state.Percent(), 1.0);

    // Sent back, it can arrive at the start.
    state.SetDirection(FollowDirection::Backward);
    // The way back takes about 25 of the 30 frames; the rest wait at 0 without reporting again.
    EXPECT_EQ(CountEnds(state, 30), 1);
    EXPECT_EQ(state.Percent(), 0.0);
}

TEST(SplineFollowerState, PingPongTurnsAtEachEnd) {
    SplineFollowerState state = Follower(FollowWrap::PingPong);
    state.SetPercent(0.9);
    EXPECT_TRUE(state.Advance(kFrame * 5.0f));  // 0.9 + 0.2 turns round at 1
    EXPECT_EQ(state.Direction(), FollowDirection::Backward);
    // The 0.1 beyond the end is walked back: 1.1 becomes 0.9.
    EXPECT_NEAR(state.Percent(), 0.9, 1e-6);
    EXPECT_FALSE(state.Advance(kFrame));
    EXPECT_NEAR(state.Percent(), 0.86, 1e-6);

    // 25 frames cover the whole path once: 0.86 - 1 = -0.14, which folds to 0.14 going forwards.
    EXPECT_EQ(CountEnds(state, 25), 1);  // reaches 0 and heads out again
    EXPECT_EQ(state.Direction(), FollowDirection::Forward);
    EXPECT_NEAR(state.Percent(), 0.14, 1e-6);
}

TEST(SplineFollowerState, PingPongLandingExactlyOnAnEndTurnsOnce) {
    SplineFollowerState state = Follower(FollowWrap::PingPong);
    state.SetPercent(0.5);
    EXPECT_TRUE(state.Advance(1.25f));  // a step of exactly 0.5
    EXPECT_EQ(state.Percent(), 1.0);
    EXPECT_EQ(state.Direction(), FollowDirection::Backward);
    // Leaving the end must not count as reaching it a second time.
    EXPECT_FALSE(state.Advance(kFrame));
    EXPECT_LT(state.Percent(), 1.0);
}

TEST(SplineFollowerState, LoopWrapsAndReportsEachLap) {
    SplineFollowerState state = Follower(FollowWrap::Loop);
    // 60 frames cover 2.4 laps: two ends reported, 0.4 left over.
    EXPECT_EQ(CountEnds(state, 60), 2);
    EXPECT_NEAR(state.Percent(), 0.4, 1e-6);

    state.SetDirection(FollowDirection::Backward);
    EXPECT_EQ(CountEnds(state, 15), 1);
    // 0.4 - 0.6 = -0.2 wraps round to 0.8.
    EXPECT_NEAR(state.Percent(), 0.8, 1e-6);
}

TEST(SplineFollowerState, PausedOrStoppedFollowerStaysPut) {
    SplineFollowerState state = Follower(FollowWrap::Loop);
    state.SetPercent(0.5);
    state.SetPaused(true);
    EXPECT_EQ(CountEnds(state, 100), 0);
    EXPECT_EQ(state.Percent(), 0.5);

    state.SetPaused(false);
    state.SetSpeed(0.0f);
    EXPECT_FALSE(state.Advance(kFrame));
    EXPECT_FALSE(state.Advance(0.0f));
    EXPECT_EQ(state.Percent(), 0.5);
}

TEST(SplineFollowerState, PathWithoutLengthEndsAtOnceOnlyWhenClamped) {
    // Keeps the defaults: no path length is set, and the follower clamps.
    SplineFollowerState clamped;
    EXPECT_TRUE(clamped.Advance(kFrame));
    EXPECT_FALSE(clamped.Advance(kFrame));
    EXPECT_EQ(clamped.Percent(), 1.0);

    SplineFollowerState looped;
    looped.SetWrap(FollowWrap::Loop);
    // Without a length there are no laps to count, so a looping follower stays at 0 and reports
    // nothing.
    EXPECT_FALSE(looped.Advance(kFrame));
    EXPECT_EQ(looped.Percent(), 0.0);
}

}  // namespace
}  // namespace engine
