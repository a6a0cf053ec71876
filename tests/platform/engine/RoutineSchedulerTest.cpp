/*
 * Exercises coroutine routines as the engine runs them: StartRoutine runs a body up to its first
 * wait, and Engine::Step resumes it once that wait is over. Small routine bodies leave marks in
 * traces, counters and AliveProbe counts, and the tests step frames by hand and read those marks.
 * The groups cover which frame a wait ends on, the order of resumption, what ends a routine and
 * when its locals are released, nesting, and tasks run on the engine itself. Counters and traces
 * are passed by pointer, so they must outlive the routines that write to them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

using testing::AliveProbe;
using Trace = std::vector<std::string>;

class Host : public Component {};

Routine Looping(int* alive, int* ticks) {
    // The probe lives in the coroutine frame, so the count drops when that frame is destroyed,
    // even though the loop never ends by itself.
    AliveProbe probe(alive);
    while (true) {
        co_await NextFrame();
        ++*ticks;
    }
}

// The name is taken by value because the coroutine then keeps its own copy; a reference to the
// caller's temporary would dangle after the first wait.
Routine TraceEachFrame(std::string name, Trace* trace) {
    while (true) {
        co_await NextFrame();
        trace->push_back(name);
    }
}

class RoutineTest : public ::testing::Test {
protected:
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
    // Declared before the engine: routines still running at the end release their probes into them.
    int alive = 0, ticks = 0;
    int otherAlive = 0, otherTicks = 0;
    testing::LogCatcher log;
    testing::FixtureContent content;
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    GameObject& object = engine.CreateObject("host", &parent.transform());
    Host& host = object.AddComponent<Host>();
};

// ------------------------------------------------------------------ waits

Routine RecordResume(WaitAwaiter wait, long long* frame, bool* inFixedStep) {
    // Both outputs are written only after the wait, so a frame still at -1 means the routine never
    // resumed.
    co_await wait;
    *frame = static_cast<long long>(Time::frameCount());
    *inFixedStep = Time::inFixedStep();
}

struct WaitCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // A factory rather than a finished wait, because the table is built before a test has its
    // engine and time scale.
    std::function<WaitAwaiter()> wait;
    float timeScale;
    long long resumeFrame;  // -1: still waiting after many frames
    bool inFixedStep = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of raw bytes.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

class Waits : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Frames of 0.125 s, a length float holds exactly.
TEST_P(Waits, ResumeOnTheirFrameAndNeverAtOnce) {
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    long long frame = -1;
    bool inFixedStep = false;
    host.StartRoutine(RecordResume(c.wait(), &frame, &inFixedStep));
    EXPECT_EQ(frame, -1) << "no wait is over at once";
    // Cases that never resume use up the 40 frames, five unscaled seconds, and keep -1.
    for (int i = 0; i < 40 && frame < 0; ++i) engine.Step(0.125f);
    EXPECT_EQ(frame, c.resumeFrame);
    EXPECT_EQ(inFixedStep, c.inFixedStep);
}

// At 0.125 s a frame, 0.5 s takes 4 frames; at half scale a frame adds 0.0625 s, so it takes 8. A
// wait of zero seconds and a condition already met still cost one frame, and of the cases at scale
// zero only the unscaled wait ends.
INSTANTIATE_TEST_SUITE_P(
    RoutineTest, Waits,
    ::testing::Values(WaitCase{"ScaledSeconds", [] { return WaitSeconds(0.5f); }, 1.0f, 4},
                      WaitCase{"ScaledSecondsAtHalfScale", [] { return WaitSeconds(0.5f); }, 0.5f, 8},
                      WaitCase{"ScaledSecondsFrozenAtScaleZero", [] { return WaitSeconds(0.5f); }, 0.0f, -1},
                      WaitCase{"UnscaledSecondsAtScaleZero", [] { return WaitUnscaledSeconds(0.5f); }, 0.0f,
                               4},
                      WaitCase{"ZeroSecondsYieldsOneFrame", [] { return WaitSeconds(0.0f); }, 1.0f, 1},
                      WaitCase{"NextFrame", [] { return NextFrame(); }, 1.0f, 1},
                      WaitCase{"NextFixedStep", [] { return NextFixedStep(); }, 1.0f, 1, true},
                      WaitCase{"NextFixedStepFrozenAtScaleZero", [] { return NextFixedStep(); }, 0.0f, -1},
                      WaitCase{"UntilAlreadyTrue", [] { return WaitUntil([] { return true; }); }, 1.0f, 1},
                      WaitCase{"WhileAlreadyFalse", [] { return WaitWhile([] { return false; }); }, 1.0f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

Routine AwaitCondition(WaitAwaiter wait, bool* resumed) {
    co_await wait;
    *resumed = true;
}

TEST_F(RoutineTest, ConditionsAreCheckedOncePerFrameFromTheNextFrameOn) {
    int checks = 0;
    bool resumed = false;
    // The counter rises with each evaluation, so it shows when the condition is polled: not at the
    // start, then once a frame until it is true on the third.
    host.StartRoutine(AwaitCondition(WaitUntil([&checks] { return ++checks == 3; }), &resumed));
    EXPECT_EQ(checks, 0);
    Frames(2, 0.02f);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(resumed);
    engine.Step(0.02f);
    EXPECT_TRUE(resumed);
    Frames(2, 0.02f);
    EXPECT_EQ(checks, 3);

    bool holding = true;
    resumed = false;
    host.StartRoutine(AwaitCondition(WaitWhile([&holding] { return holding; }), &resumed));
    Frames(3, 0.02f);
    EXPECT_FALSE(resumed);
    holding = false;
    engine.Step(0.02f);
    EXPECT_TRUE(resumed);
}

// Single-precision polls of 0.2 s: the count depends only on the float sum.
Routine PollUntil(float limit, int* polls, bool* done) {
    // The engine times the wait, but this sum ends the loop, so the length of a frame does not
    // affect the count.
    float elapsed = 0.0f;
    while (elapsed < limit) {
        co_await WaitSeconds(0.2f);
        elapsed += 0.2f;
        ++*polls;
    }
    *done = true;
}

struct PollCase {
    float limit;
    float dt;
    int polls;
};

void PrintTo(const PollCase& c, std::ostream* out) {
    *out << "limit " << c.limit << " at dt " << c.dt;
}

class FloatPolls : public RoutineTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(FloatPolls, EndAfterTheCountTheSingleFloatSumGives) {
    const PollCase& c = GetParam();
    int polls = 0;
    bool done = false;
    host.StartRoutine(PollUntil(c.limit, &polls, &done));
    // A bound so that a wait that never ends fails the test instead of hanging it. For 3 s at 0.02
    // s it is about 400 frames, while 15 polls of about ten frames need some 150.
    const int maxFrames = static_cast<int>(2.0f * c.limit / c.dt) + 100;
    for (int i = 0; i < maxFrames && !done; ++i) engine.Step(c.dt);
    EXPECT_TRUE(done);
    EXPECT_EQ(polls, c.polls);
}

// A limit of 5 takes 26 polls, not 25, because 25 single-precision additions of 0.2 stop just
// short of 5. Both frame rates expect the same counts.
INSTANTIATE_TEST_SUITE_P(RoutineTest, FloatPolls,
                         ::testing::Values(PollCase{3.0f, 0.02f, 15}, PollCase{5.0f, 0.02f, 26},
                                           PollCase{10.0f, 0.02f, 51}, PollCase{3.0f, 1.0f / 60.0f, 15},
                                           PollCase{5.0f, 1.0f / 60.0f, 26},
                                           PollCase{10.0f, 1.0f / 60.0f, 51}));

// Timed waits against the clock as `Time::time()` reads it: in single precision, so half a second
// at 50 frames a second ends on frame 25, as a script comparing `Time::time()` would see it.
struct TimedCase {
    const char* name;
    float dt;
    float timeScale;
    bool unscaled;
    int framesBefore;  // frames stepped before the wait starts
    float seconds;
    // Counted from the engine's first frame, so it includes framesBefore.
    long long resumeFrame;
};

void PrintTo(const TimedCase& c, std::ostream* out) {
    *out << c.name;
}

class TimedWaits : public RoutineTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWaits, ResumeOnTheFrameTheSinglePrecisionClockReachesTheirEnd) {
    const TimedCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    // Moves the clock on first, because rounding depends on the time at which a wait starts.
    Frames(c.framesBefore, c.dt);
    long long frame = -1;
    bool inFixedStep = false;
    host.StartRoutine(RecordResume(c.unscaled ? WaitUnscaledSeconds(c.seconds) : WaitSeconds(c.seconds),
                                   &frame, &inFixedStep));
    for (int i = 0; i < 1000 && frame < 0; ++i) engine.Step(c.dt);
    EXPECT_EQ(frame, c.resumeFrame);
}

// With 0.02 s frames, 0.2 s from time zero ends on frame 11, one later than exact arithmetic
// gives; started after one frame it also ends on frame 11, ten frames on. 1.5 s after 100 frames
// gives 100 + 75 = 175. Frames of 0.04 s at half scale advance 0.02 s, so one second takes 50.
INSTANTIATE_TEST_SUITE_P(
    RoutineTest, TimedWaits,
    ::testing::Values(TimedCase{"HalfASecondAtFiftyHertz", 0.02f, 1.0f, false, 0, 0.5f, 25},
                      TimedCase{"OneSecondAtFiftyHertz", 0.02f, 1.0f, false, 0, 1.0f, 50},
                      TimedCase{"FiveSecondsAtFiftyHertz", 0.02f, 1.0f, false, 0, 5.0f, 250},
                      TimedCase{"AFifthOfASecondFromTheStart", 0.02f, 1.0f, false, 0, 0.2f, 11},
                      TimedCase{"AFifthOfASecondAfterOneFrame", 0.02f, 1.0f, false, 1, 0.2f, 11},
                      TimedCase{"OneAndAHalfSecondsAfterAHundredFrames", 0.02f, 1.0f, false, 100, 1.5f, 175},
                      TimedCase{"ThreeTenthsAtTenHertz", 0.1f, 1.0f, false, 0, 0.3f, 3},
                      TimedCase{"ThreeTenthsAtTenHertzAfterSevenFrames", 0.1f, 1.0f, false, 7, 0.3f, 10},
                      TimedCase{"OneSecondAtHalfScale", 0.04f, 0.5f, false, 0, 1.0f, 50},
                      TimedCase{"UnscaledOneSecondAtScaleZero", 0.02f, 0.0f, true, 0, 1.0f, 50},
                      TimedCase{"UnscaledHalfASecondAtSixtyHertz", 1.0f / 60.0f, 1.0f, true, 3, 0.5f, 33},
                      TimedCase{"OneSecondAtSixtyHertz", 1.0f / 60.0f, 1.0f, false, 0, 1.0f, 60},
                      TimedCase{"HalfASecondAtThirtyHertz", 1.0f / 30.0f, 1.0f, false, 0, 0.5f, 15},
                      TimedCase{"TwoSecondsInEighths", 0.125f, 1.0f, false, 0, 2.0f, 16}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ running

Routine TwoSteps(Trace* trace) {
    trace->push_back("before the first wait");
    co_await NextFrame();
    trace->push_back("after the first wait");
}

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWait) {
    Trace trace;
    RoutineHandle handle = host.StartRoutine(TwoSteps(&trace));
    EXPECT_EQ(trace, (Trace{"before the first wait"}));
    EXPECT_TRUE(engine.Routines().IsRunning(handle));
    engine.Step(0.02f);
    EXPECT_EQ(trace, (Trace{"before the first wait", "after the first wait"}));
    EXPECT_FALSE(engine.Routines().IsRunning(handle));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ResumeInTheOrderTheyWereStartedNotTheOrderOfTheirComponents) {
    // Created after the host, so going by component order would put its routines last; they must
    // interleave as started.
    Host& other = engine.CreateObject("other").AddComponent<Host>();
    Trace trace;
    other.StartRoutine(TraceEachFrame("first", &trace));
    host.StartRoutine(TraceEachFrame("second", &trace));
    other.StartRoutine(TraceEachFrame("third", &trace));
    Frames(2, 0.02f);
    EXPECT_EQ(trace, (Trace{"first", "second", "third", "first", "second", "third"}));
}

Routine StopsAllOfItsOwner(Component* owner, int* alive, Trace* trace) {
    AliveProbe probe(alive);
    co_await NextFrame();
    // The routine stops itself while it is running, and its frame cannot be destroyed under the
    // executing code. It therefore runs on to the next co_await and ends there.
    owner->StopAllRoutines();
    trace->push_back("code after the stop");
    co_await NextFrame();
    trace->push_back("resumed after the stop");
}

TEST_F(RoutineTest, StopAllRoutinesFromInsideOneEndsItAtItsNextWaitAndTheOthersAtOnce) {
    int before = 0, after = 0;
    Trace trace;
    host.StartRoutine(Looping(&alive, &before));
    host.StartRoutine(StopsAllOfItsOwner(&host, &alive, &trace));
    host.StartRoutine(Looping(&alive, &after));
    Host& other = engine.CreateObject("other").AddComponent<Host>();
    other.StartRoutine(Looping(&otherAlive, &otherTicks));
    EXPECT_EQ(alive, 3);

    // On the first of these frames the earlier routine ticks, the second stops them, and the third
    // is ended before its turn, which leaves before at 1 and after at 0.
    Frames(3, 0.02f);

    EXPECT_EQ(trace, (Trace{"code after the stop"}));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(before, 1) << "resumed before the stop in the same frame";
    EXPECT_EQ(after, 0);
    EXPECT_EQ(otherTicks, 3) << "another component's routines go on";
    EXPECT_EQ(engine.Routines().Count(), 1u);
}

// ------------------------------------------------------------------ ending

struct EndCase {
    const char* name;
    std::function<void(Engine&, Host&, RoutineHandle)> act;
    // Whether the locals are gone when act returns, before another frame.
    bool endsAtOnce;
    // Includes the tick made before act, so 1 means the routine did not resume again.
    int ticksAfterNextFrame;
    bool endedAfterNextFrame;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class WhatEndsARoutine : public RoutineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(WhatEndsARoutine, AndItsLocalsAreReleasedWhenItEnds) {
    const EndCase& c = GetParam();
    RoutineHandle handle = host.StartRoutine(Looping(&alive, &ticks));
    engine.Step(0.02f);
    ASSERT_EQ(ticks, 1);

    c.act(engine, host, handle);
    EXPECT_EQ(alive, c.endsAtOnce ? 0 : 1);
    engine.Step(0.02f);
    EXPECT_EQ(ticks, c.ticksAfterNextFrame);
    EXPECT_EQ(alive, c.endedAfterNextFrame ? 0 : 1);
    EXPECT_EQ(engine.Routines().IsRunning(handle), !c.endedAfterNextFrame);
}

// Deactivation and explicit stops end the routine during the call. Destroy lets it tick once more
// and ends it by the end of that frame, hence 2 ticks. LoadScene also waits for the next frame,
// but ends the routine before it would resume, hence 1. Disabling the component changes nothing.
INSTANTIATE_TEST_SUITE_P(
    RoutineTest, WhatEndsARoutine,
    ::testing::Values(
        EndCase{"DisablingTheComponentDoesNot", [](Engine&, Host& h, RoutineHandle) { h.SetEnabled(false); },
                false, 2, false},
        EndCase{"DeactivatingTheObject",
                [](Engine&, Host& h, RoutineHandle) { h.gameObject().SetActive(false); }, true, 1, true},
        EndCase{
            "DeactivatingAParent",
            [](Engine&, Host& h, RoutineHandle) { h.transform().parent()->gameObject().SetActive(false); },
            true, 1, true},
        EndCase{"DestroyingTheObject", [](Engine& e, Host& h, RoutineHandle) { e.Destroy(h.gameObject()); },
                false, 2, true},
        EndCase{"DestroyingTheComponent", [](Engine& e, Host& h, RoutineHandle) { e.Destroy(h); }, false, 2,
                true},
        EndCase{"StopRoutine", [](Engine&, Host& h, RoutineHandle r) { h.StopRoutine(r); }, true, 1, true},
        EndCase{"StopAllRoutines", [](Engine&, Host& h, RoutineHandle) { h.StopAllRoutines(); }, true, 1,
                true},
        EndCase{"LoadingAScene", [](Engine& e, Host&, RoutineHandle) { e.LoadScene("Empty"); }, false, 1,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine) {
    RoutineHandle first = host.StartRoutine(Looping(&alive, &ticks));
    RoutineHandle second = host.StartRoutine(Looping(&otherAlive, &otherTicks));
    host.StopRoutine(first);
    Frames(2, 0.02f);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(otherTicks, 2);
    EXPECT_TRUE(engine.Routines().IsRunning(second));
}

TEST_F(RoutineTest, AStoppedHandleStaysStoppedWhenItsSlotIsReused) {
    RoutineHandle stopped = host.StartRoutine(Looping(&alive, &ticks));
    host.StopRoutine(stopped);
    engine.Step(0.02f);  // the sweep frees the slot
    RoutineHandle next = host.StartRoutine(Looping(&otherAlive, &otherTicks));
    EXPECT_EQ(next.id.index, stopped.id.index);
    EXPECT_FALSE(engine.Routines().IsRunning(stopped));
    // Stopping through the old handle must leave the routine now in that slot alone.
    host.StopRoutine(stopped);
    Frames(2, 0.02f);
    EXPECT_EQ(otherTicks, 2);
    EXPECT_TRUE(engine.Routines().IsRunning(next));
}

TEST(RoutineHandles, AHandleFromAnEarlierEngineStopsNothingInTheNext) {
    int alive = 0, ticks = 0;
    RoutineHandle earlier;
    {
        // The first engine is destroyed at the end of this block, and the routine's probe with it.
        Engine first;
        earlier = first.CreateObject("host").AddComponent<Host>().StartRoutine(Looping(&alive, &ticks));
    }
    Engine second;
    RoutineHandle now = second.CreateObject("host").AddComponent<Host>().StartRoutine(Looping(&alive, &ticks));
    ASSERT_EQ(now.id.index, earlier.id.index);  // the same slot
    ASSERT_EQ(now.id.generation, earlier.id.generation);
    // Index and generation match here, so those two alone cannot separate handles of different
    // engines; the earlier one must still be refused.
    EXPECT_FALSE(second.Routines().IsRunning(earlier));
    second.StopTask(earlier);
    second.Step(0.02f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(alive, 1);
}

Routine ThrowsAfterAFrame(int* alive) {
    AliveProbe probe(alive);
    // Waiting first makes the throw happen while the engine steps, not inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("routine boom");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLoggedWithItsOwner) {
    int failingAlive = 0;
    host.StartRoutine(ThrowsAfterAFrame(&failingAlive));
    host.StartRoutine(Looping(&alive, &ticks));
    Frames(3, 0.02f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Host on 'host' failed: routine boom"));
    EXPECT_EQ(failingAlive, 0);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(engine.Routines().Count(), 1u);
}

// ------------------------------------------------------------------ nesting

Routine Child(Trace* trace, int* alive) {
    // The probe sits in the child, so alive shows when the nested frame is released, apart from
    // the parent's.
    AliveProbe probe(alive);
    trace->push_back("child starts");
    co_await NextFrame();
    co_await NextFrame();
    trace->push_back("child ends");
}

Routine Parent(Trace* trace, int* alive) {
    trace->push_back("parent starts");
    // Awaiting a routine starts it straight away, so the child's first entry is written before
    // StartRoutine returns.
    co_await Child(trace, alive);
    trace->push_back("parent goes on");
    co_await NextFrame();
    trace->push_back("parent ends");
}

TEST_F(RoutineTest, AParentAwaitsItsChildAndGoesOnWhenItEnds) {
    Trace trace;
    host.StartRoutine(Parent(&trace, &alive));
    EXPECT_EQ(trace, (Trace{"parent starts", "child starts"}));
    engine.Step(0.02f);
    EXPECT_EQ(trace.size(), 2u);
    // The child ends on this frame and the parent goes on within it, with no frame lost between
    // them.
    engine.Step(0.02f);
    EXPECT_EQ(trace, (Trace{"parent starts", "child starts", "child ends", "parent goes on"}));
    EXPECT_EQ(alive, 0);
    engine.Step(0.02f);
    EXPECT_EQ(trace.back(), "parent ends");
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingAParentReleasesItsWaitingChild) {
    Trace trace;
    RoutineHandle handle = host.StartRoutine(Parent(&trace, &alive));
    engine.Step(0.02f);
    // The handle names the parent, which is suspended on the child; stopping it has to take down
    // both.
    host.StopRoutine(handle);
    EXPECT_EQ(alive, 0);
    Frames(3, 0.02f);
    EXPECT_EQ(trace, (Trace{"parent starts", "child starts"}));
}

Routine FailingChild() {
    co_await NextFrame();
    throw std::runtime_error("child boom");
}

Routine CatchingParent(std::string* caught) {
    try {
        co_await FailingChild();
    } catch (const std::exception& e) {
        *caught = e.what();
    }
    // C++ does not allow co_await inside a catch block, so the wait comes after it. It also shows
    // that a parent that caught an exception can wait and resume as usual.
    co_await NextFrame();
    *caught += ", handled";
}

Routine UncaughtParent(bool* reached) {
    co_await FailingChild();
    *reached = true;
}

TEST_F(RoutineTest, AChildsExceptionReachesItsParent) {
    std::string caught;
    bool reached = false;
    host.StartRoutine(CatchingParent(&caught));
    host.StartRoutine(UncaughtParent(&reached));
    // Both children throw on frame 1. The catching parent stores the text at once and adds its
    // ending on frame 2, while the other parent ends with its child.
    Frames(3, 0.02f);
    EXPECT_EQ(caught, "child boom, handled");
    EXPECT_FALSE(reached);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Host on 'host' failed: child boom"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "only the uncaught one is reported";
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

Routine StopsAllAndEnds(Component* owner) {
    co_await NextFrame();
    // The body ends right after the stop, with no further wait of its own where the stop could
    // take effect.
    owner->StopAllRoutines();
}

Routine TracesItsStart(Trace* trace) {
    trace->push_back("child started");
    co_await NextFrame();
}

Routine StopsAllThenAwaitsAChild(Component* owner, Trace* trace) {
    co_await NextFrame();
    owner->StopAllRoutines();
    // The stop comes before this await, so the child must not run even its opening lines.
    co_await TracesItsStart(trace);
    trace->push_back("code after the child");
}

Routine AwaitsTheStopper(Component* owner, int* alive, Trace* trace) {
    AliveProbe probe(alive);
    // The child stops the owner's routines, this one included, while this one is suspended here;
    // the code below must not run.
    co_await StopsAllAndEnds(owner);
    trace->push_back("parent goes on after the stop");
    co_await NextFrame();
    trace->push_back("parent resumed after the stop");
}

TEST_F(RoutineTest, StopAllRoutinesFromInsideANestedOneEndsTheRoutinesAwaitingItBeforeTheyGoOn) {
    Trace trace;
    RoutineHandle parent = host.StartRoutine(AwaitsTheStopper(&host, &alive, &trace));
    Frames(3, 0.02f);
    EXPECT_EQ(trace, Trace{});
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(engine.Routines().IsRunning(parent));

    RoutineHandle stopper = host.StartRoutine(StopsAllThenAwaitsAChild(&host, &trace));
    Frames(3, 0.02f);
    EXPECT_EQ(trace, Trace{}) << "a stopped routine starts no child";
    EXPECT_FALSE(engine.Routines().IsRunning(stopper));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

// ------------------------------------------------------------------ tasks

TEST_F(RoutineTest, ATaskOutlivesSceneLoadsAndEndsByItsHandle) {
    // Started on the engine rather than on a component, so the scene load below does not end it,
    // unlike the LoadingAScene case.
    RoutineHandle task = engine.RunTask(Looping(&alive, &ticks), "delay");
    engine.LoadScene("Empty");
    // It ticks on the frame of the load as well, so two frames give two ticks.
    Frames(2, 0.02f);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(alive, 1);
    engine.StopTask(task);
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(engine.Routines().IsRunning(task));
}

}  // namespace
}  // namespace engine
