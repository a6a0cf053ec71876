/*
 * Plays clips on a ClipPlayer frame by frame and checks the time, weight and events of each play.
 * Play hands back a ClipPlay handle, which the tests compare to tell a continued play from a new
 * one and which turns invalid once its play is gone. Transitions carry the clip, fade and events;
 * their callbacks append to one list, so its order is the order of firing. Only the current play
 * fires events, which is why most tests end by reading that list.
 */
#include "platform/animation/ClipPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "tests/platform/animation/AnimationTestSupport.h"

namespace engine {
namespace {

// Frames of 1/8 s: every clip time below is exact in binary.
constexpr float kFrame = 0.125f;

// Holds one player and three transitions. The callbacks capture the fixture itself, so they write
// to the list of the test that is running.
class ClipPlayerTest : public testing::AnimationTest {
protected:
    // The engine belongs to the base class, so it already exists when the player reference is
    // bound here.
    ClipPlayerTest() : player(engine.CreateObject("Body").AddComponent<ClipPlayer>()) {
        take.clip = ClipAsset::LoadAsset("Take");  // 1 s, does not loop
        take.fadeDuration = 0.5f;
        // Event times are fractions of the clip: 0.5 is 0.5 s into "Take" but 0.25 s into "Walk".
        take.events.Add(0.5f, [this] { fired.push_back("take half"); });
        take.events.onEnd.Subscribe([this] { fired.push_back("take end"); });
        walk.clip = ClipAsset::LoadAsset("Walk");  // 0.5 s, loops
        walk.events.Add(0.5f, [this] { fired.push_back("walk half"); });
        walk.events.onEnd.Subscribe([this] { fired.push_back("walk end"); });
        idle.clip = ClipAsset::LoadAsset("Idle");
    }

    ClipPlayer& player;
    ClipTransition take, walk, idle;
    std::vector<std::string> fired;
};

TEST_F(ClipPlayerTest, ANonLoopingClipFiresEachEventOnceAndThenStopsCountingAsPlaying) {
    ClipPlay play = player.Play(take);
    // Three frames reach 0.375 s, one short of the event at 0.5 s; the fourth lands exactly on it.
    Steps(3, kFrame);
    EXPECT_TRUE(fired.empty());
    engine.Step(kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"take half"}));
    // Frames five to eight bring the clip to its full 1 s.
    Steps(4, kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"take half", "take end"}));
    EXPECT_FALSE(player.IsPlaying(take.clip.get()));

    Steps(8, kFrame);  // it holds its last pose and fires nothing more
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_FLOAT_EQ(play.normalizedTime(), 1.0f);
}

TEST_F(ClipPlayerTest, ALoopingClipFiresItsEventsAndItsEndOnEveryPass) {
    player.Play(walk);
    Steps(8, kFrame);  // two passes of 0.5 s
    // "Walk" passes its middle at frames 2 and 6 and its end at frames 4 and 8.
    EXPECT_EQ(fired, (std::vector<std::string>{"walk half", "walk end", "walk half", "walk end"}));
    EXPECT_TRUE(player.IsPlaying(walk.clip.get()));
}

TEST_F(ClipPlayerTest, PlayingTheCurrentClipAgainContinuesTheSamePlay) {
    ClipPlay first = player.Play(take);
    first.SetSpeed(0.5f);
    Steps(4, kFrame);
    ClipPlay again = player.Play(take);
    EXPECT_EQ(again, first);
    // Four frames are 0.5 s, halved by the speed set on the first handle; the second Play resets
    // neither time nor speed.
    EXPECT_FLOAT_EQ(again.time(), 0.25f);
    EXPECT_FLOAT_EQ(again.speed(), 0.5f);
}

TEST_F(ClipPlayerTest, AClipThatIsNotPlayingStartsFromItsBeginningAsANewPlay) {
    ClipPlay first = player.Play(take);
    Steps(2, kFrame);
    player.Play(idle);
    ClipPlay second = player.Play(take);  // it was fading out
    EXPECT_NE(second, first);
    // The old handle dies at once, with no frame between, because the same clip has been started
    // afresh.
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(second.time(), 0.0f);
}

TEST_F(ClipPlayerTest, AClipFadingOutRunsOnButFiresNothingAndIsGoneWhenFaded) {
    ClipPlay fading = player.Play(take);
    Steps(2, kFrame);
    ClipPlay next = player.Play(idle.clip, 0.5f);
    // One frame is a quarter of the 0.5 s fade, so the weights are 0.75 and 0.25 and add up to 1.
    // The outgoing clip still moves on, from 0.25 s to 0.375 s.
    engine.Step(kFrame);
    EXPECT_FALSE(player.IsPlaying(take.clip.get()));
    EXPECT_TRUE(player.IsPlaying(idle.clip.get()));
    EXPECT_FLOAT_EQ(fading.time(), 0.375f);
    EXPECT_FLOAT_EQ(fading.weight(), 0.75f);
    EXPECT_FLOAT_EQ(next.weight(), 0.25f);

    Steps(2, kFrame);  // past the take's half-way point
    EXPECT_TRUE(fading.IsValid());
    // The fourth frame completes the fade and ends the old play.
    engine.Step(kFrame);
    EXPECT_FALSE(fading.IsValid());
    EXPECT_FLOAT_EQ(next.weight(), 1.0f);
    // Enough frames to carry the old clip past its end, had it still been running.
    Steps(8, kFrame);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ClipPlayerTest, PlayingTheSameClipTwiceInOneFrameKeepsOnePlayAndItsEndEvent) {
    ClipPlay first = player.Play(take);
    ClipPlay second = player.Play(take);
    EXPECT_EQ(first, second);
    // If the second Play had replaced the first or added its events again, the list would lack
    // entries or hold them twice.
    Steps(8, kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"take half", "take end"}));
}

TEST_F(ClipPlayerTest, ReplayingAFinishedClipStartsAPlayWithItsOwnEvents) {
    player.Play(take);
    Steps(8, kFrame);
    // A finished clip no longer counts as playing, so Play starts over here and does not continue
    // the old play at its end.
    ClipPlay replay = player.Play(take);
    EXPECT_TRUE(player.IsPlaying(take.clip.get()));
    EXPECT_EQ(replay.time(), 0.0f);
    Steps(8, kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"take half", "take end", "take half", "take end"}));
}

TEST_F(ClipPlayerTest, SpeedZeroHoldsThePoseAndTheEventsUntilItMovesAgain) {
    ClipPlay play = player.Play(take);
    play.SetSpeed(0.0f);
    // Sixteen frames are 2 s, twice the length of the clip, yet it neither moves nor finishes.
    Steps(16, kFrame);
    EXPECT_EQ(play.time(), 0.0f);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(player.IsPlaying(take.clip.get()));

    play.SetSpeed(2.0f);
    // Two frames at double speed cover 0.5 s and land on the half-way event.
    Steps(2, kFrame);
    EXPECT_FLOAT_EQ(play.time(), 0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"take half"}));
}

TEST_F(ClipPlayerTest, PlaysTakeTheirSpeedFromTheClipAndTheTransition) {
    ClipTransition fast;
    fast.clip = ClipAsset::LoadAsset("Fast");  // default speed 2
    fast.speed = 1.5f;
    EXPECT_FLOAT_EQ(player.Play(fast).speed(), 3.0f);
    auto& other = engine.CreateObject("Other").AddComponent<ClipPlayer>();
    // Played by clip alone, with no transition, only the clip's default speed counts.
    EXPECT_FLOAT_EQ(other.Play(fast.clip).speed(), 2.0f);
}

TEST_F(ClipPlayerTest, AnEventThatPlaysAnotherClipEndsTheRestOfThisPlaysEvents) {
    ClipTransition action;
    action.clip = take.clip;
    action.events.Add(0.25f, [&] {
        fired.push_back("quarter");
        // This makes "Idle" current while the events of the same frame are still being handled, so
        // "half" and "end" are dropped although their times have passed.
        player.Play(idle);
    });
    action.events.Add(0.5f, [&] { fired.push_back("half"); });
    action.events.onEnd.Subscribe([&] { fired.push_back("end"); });
    player.Play(action);
    engine.Step(1.0f);  // passes all three in one frame
    EXPECT_EQ(fired, (std::vector<std::string>{"quarter"}));
}

TEST_F(ClipPlayerTest, ClearedEventsNoLongerFireButTheTransitionKeepsItsOwn) {
    ClipPlay play = player.Play(take);
    // This empties the events of the one play; the next Play of the transition brings them all
    // back.
    play.ClearEvents();
    Steps(8, kFrame);
    EXPECT_TRUE(fired.empty());

    player.Play(take);
    Steps(8, kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"take half", "take end"}));
}

TEST_F(ClipPlayerTest, AnEventAtTheStartFiresAtTheFirstFrameOfThePlayAndOnlyThen) {
    // Time 0 is where the play begins, so no frame ever crosses it from below; the first frame
    // must count it as reached, and later frames must not count it again.
    take.events.Add(0.0f, [this] { fired.push_back("start"); });
    player.Play(take);
    engine.Step(kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"start"}));
    Steps(8, kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "take half", "take end"}));
}

TEST_F(ClipPlayerTest, ASwitchedOffPlayerOrOneOnAnInactiveObjectStandsStill) {
    ClipPlay play = player.Play(take);
    player.SetEnabled(false);
    // Eight frames would have finished the clip, so a time of 0 shows that none of them reached
    // it.
    Steps(8, kFrame);
    EXPECT_EQ(play.time(), 0.0f);
    player.SetEnabled(true);
    player.gameObject().SetActive(false);
    Steps(8, kFrame);
    EXPECT_EQ(play.time(), 0.0f);
    EXPECT_TRUE(fired.empty());

    player.gameObject().SetActive(true);
    // It picks up from 0 and does not catch up on the 2 s it stood still: four frames give 0.5 s.
    Steps(4, kFrame);
    EXPECT_FLOAT_EQ(play.time(), 0.5f);
}

TEST_F(ClipPlayerTest, TimeRunsInScaledTime) {
    ClipPlay play = player.Play(walk);
    Time::SetTimeScale(0.5f);
    // 0.25 s at half scale moves the clip by 0.125 s; at scale 0 the same step adds nothing.
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(play.time(), 0.125f);
    Time::SetTimeScale(0.0f);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(play.time(), 0.125f);
}

class Listener final : public Component {};

TEST_F(ClipPlayerTest, AnEventTiedToADestroyedComponentIsDropped) {
    auto& kept = engine.CreateObject("Kept").AddComponent<Listener>();
    auto& destroyed = engine.CreateObject("Destroyed").AddComponent<Listener>();
    int keptEnds = 0, destroyedEnds = 0;
    ClipTransition action;
    action.clip = take.clip;
    // Passing a component ties the subscription to its life; the callback is skipped once that
    // component is destroyed.
    action.events.onEnd.Subscribe(kept, [&] { ++keptEnds; });
    action.events.onEnd.Subscribe(destroyed, [&] { ++destroyedEnds; });
    player.Play(action);
    // Destroyed after Play, so the play already holds its events and must still leave this one
    // out.
    engine.Destroy(destroyed.gameObject());
    Steps(8, kFrame);
    EXPECT_EQ(keptEnds, 1);
    EXPECT_EQ(destroyedEnds, 0);
}

TEST_F(ClipPlayerTest, PlayingNoClipIsReportedAndChangesNothing) {
    ClipPlay play = player.Play(take);
    // The result is an invalid handle, and the play that was running stays current.
    EXPECT_FALSE(player.Play(nullptr).IsValid());
    EXPECT_EQ(player.current(), play);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip"));
}

}  // namespace
}  // namespace engine
