/*
 * Pins down when the engine calls a component's hooks and when objects are really freed. Many
 * tests use components that append their object's name and the hook to a list reached through
 * g_calls, which the fixture points at its own vector for one test; comparing that list checks the
 * exact order. Destroy only marks, and the work is done at the end of a Step, so handles are
 * checked on both sides of it. Later tests make hooks throw, or change the hierarchy while part of
 * it is being destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "TestSupport.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

// Null outside a running test, and Record then drops the call. Whoever sets it has to reset it
// before the vector goes away, since hooks still run while an engine is torn down.
std::vector<std::string>* g_calls = nullptr;

void Record(const std::string& what) {
    if (g_calls) g_calls->push_back(what);
}

// Each value of Order makes a type of its own, so a lookup for Ordered<0> does not find an
// Ordered<-40> on the same object.
template <int Order>
class Ordered : public Component {
public:
    static constexpr int ExecutionOrder = Order;
    void Awake() override { Record(Name() + ".Awake"); }
    void OnEnable() override { Record(Name() + ".OnEnable"); }
    void Start() override { Record(Name() + ".Start"); }
    void Update() override { Record(Name() + ".Update"); }
    void OnDisable() override { Record(Name() + ".OnDisable"); }
    void OnDestroy() override { Record(Name() + ".OnDestroy"); }

private:
    std::string Name() const { return gameObject().name(); }
};

// These are the three orders that the Ordering scene lists; Ordered<5> is only added from code and
// does without registration.
REGISTER_COMPONENT(Ordered<-42>);
REGISTER_COMPONENT(Ordered<-40>);
REGISTER_COMPONENT(Ordered<0>);

class LifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    // Runs before the members are destroyed. calls is declared last and so dies first, while
    // engine still calls OnDestroy on what is left in it; without the reset those calls would
    // write into a dead vector.
    void TearDown() override { g_calls = nullptr; }
    testing::LogCatcher log;
    testing::FixtureContent content;
    Engine engine;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifeCycleTest, AwakeAndEnableRunInsideAddComponentAndStartBeforeFirstUpdate) {
    GameObject& a = engine.CreateObject("a");
    a.AddComponent<Ordered<0>>();
    // No Step has run yet, so both calls came from inside AddComponent, the object being active.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifeCycleTest, ExecutionOrderDecidesStartAndUpdateOrderThenCreationOrder) {
    // The lower order goes first: early with -42 overtakes late with 5, although late was created
    // before it. late and late2 tie at 5 and keep their creation order.
    engine.CreateObject("late").AddComponent<Ordered<5>>();
    engine.CreateObject("early").AddComponent<Ordered<-42>>();
    engine.CreateObject("late2").AddComponent<Ordered<5>>();
    // Drops the Awake and OnEnable calls that AddComponent already made, so the list shows only
    // what Step does.
    calls.clear();
    engine.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Start", "late.Start", "late2.Start", "early.Update",
                                               "late.Update", "late2.Update"}));
}

// The scene lists a0 (0), b42 (-42), c40 (-40), d0 (0) in that order.
TEST_F(LifeCycleTest, SceneLoadWakesInExecutionOrderBeforeItsFrameReturns) {
    engine.LoadScene("Ordering");
    EXPECT_TRUE(calls.empty()) << "the load waits for the next frame";
    engine.Step(0.02f);
    // Awake and OnEnable go in pairs, one component at a time, while Start runs through all four
    // before the first Update. a0 and d0 share order 0, so their place in the scene decides.
    EXPECT_EQ(calls, (Calls{"b42.Awake", "b42.OnEnable", "c40.Awake", "c40.OnEnable", "a0.Awake",
                            "a0.OnEnable", "d0.Awake", "d0.OnEnable", "b42.Start", "c40.Start", "a0.Start",
                            "d0.Start", "b42.Update", "c40.Update", "a0.Update", "d0.Update"}));
    EXPECT_EQ(engine.ActiveSceneName(), "Ordering");
}

class Spawner : public Component {
public:
    void Update() override {
        Record("spawner.Update");
        // The new component sorts ahead of the spawner, but that must not pull it into the frame
        // already running. In the next frame it starts and updates before the spawner.
        if (!_spawned) engine().CreateObject("spawned").AddComponent<Ordered<-42>>();
        _spawned = true;
    }

private:
    bool _spawned = false;
};

TEST_F(LifeCycleTest, AComponentCreatedDuringUpdateStartsAndTicksFromTheNextFrame) {
    engine.CreateObject("spawner").AddComponent<Spawner>();
    engine.Step(0.02f);
    EXPECT_EQ(calls, (Calls{"spawner.Update", "spawned.Awake", "spawned.OnEnable"}));
    calls.clear();
    engine.Step(0.02f);
    EXPECT_EQ(calls, (Calls{"spawned.Start", "spawned.Update", "spawner.Update"}));
}

TEST_F(LifeCycleTest, ADisabledComponentGetsNoUpdateUntilEnabledAgain) {
    auto& c = engine.CreateObject("a").AddComponent<Ordered<0>>();
    engine.Step(0.02f);
    calls.clear();
    c.SetEnabled(false);
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_EQ(calls, (Calls{"a.OnDisable"}));
    // Start belongs to the first frame only, so enabling again brings OnEnable and Update but no
    // second Start.
    c.SetEnabled(true);
    engine.Step(0.02f);
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(LifeCycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadEmptyAfterIt) {
    GameObject& a = engine.CreateObject("a");
    auto& c = a.AddComponent<Ordered<0>>();
    Handle<GameObject> objectHandle(a);
    Handle<Ordered<0>> componentHandle(c);
    engine.Step(0.02f);
    calls.clear();
    // This only marks the object: both handles still resolve and no hook has run. The next Step
    // still gives it an Update, then OnDisable and OnDestroy, and after that the handles read
    // empty.
    engine.Destroy(a);
    EXPECT_TRUE(objectHandle);
    EXPECT_EQ(componentHandle.Get(), &c);
    EXPECT_TRUE(calls.empty());
    engine.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    // A new object in the freed slot is not reachable through the old handle.
    GameObject& b = engine.CreateObject("b");
    EXPECT_NE(objectHandle.Get(), &b);
    EXPECT_FALSE(objectHandle);
}

// A new engine hands out the same slot indices and generations again, so a handle has to tell
// engines apart by something more. The ASSERT lines make sure that the old and new ids really
// coincide; without that, the empty reads after them would prove nothing.
TEST(Handles, AHandleKeptPastItsEngineReadsEmptyInTheNextOne) {
    Handle<GameObject> object;
    Handle<Component> component;
    {
        Engine first;
        GameObject& o = first.CreateObject("first");
        object = o;
        component = &o.AddComponent<Ordered<0>>();
    }
    Engine second;
    GameObject& o = second.CreateObject("second");
    Component& c = o.AddComponent<Ordered<0>>();
    // The new engine's first object and component sit in the very slots the old handles name.
    ASSERT_EQ(o.id().index, object.Id().index);
    ASSERT_EQ(o.id().generation, object.Id().generation);
    ASSERT_EQ(c.id().index, component.Id().index);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    // A handle made from the new object does resolve, so the old ones read empty because of where
    // they came from and not because of the slot.
    EXPECT_EQ(Handle<GameObject>(o).Get(), &o);
}

// Notes its own stage from inside each hook.
class StageProbe : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Assigned after AddComponent returns, so hooks run inside that call would go unnoted. The
    // tests therefore add the probe to an inactive object, which holds back Awake until the
    // pointer is set.
    std::vector<std::pair<std::string, Stage>>* seen = nullptr;

private:
    void Note(const char* hook) {
        if (seen) seen->emplace_back(hook, stage());
    }
};

TEST_F(LifeCycleTest, TheStageFollowsTheHooksAndADestroyedComponentTicksUntilTheFrameEnds) {
    std::vector<std::pair<std::string, Stage>> seen;
    GameObject& o = engine.CreateObject("o");
    o.SetActive(false);
    auto& probe = o.AddComponent<StageProbe>();
    probe.seen = &seen;
    // On an inactive object AddComponent runs no hook, and the stage stays at Created.
    EXPECT_EQ(probe.stage(), Stage::Created);
    // Disabling the probe before its object is activated separates the two hooks: SetActive brings
    // Awake without OnEnable, and the stage stops at Awake.
    probe.SetEnabled(false);
    o.SetActive(true);
    EXPECT_EQ(probe.stage(), Stage::Awake);
    probe.SetEnabled(true);
    EXPECT_EQ(probe.stage(), Stage::Enabled);
    engine.Destroy(probe);
    EXPECT_TRUE(probe.IsDestroying());
    EXPECT_EQ(probe.stage(), Stage::Enabled);
    // A component marked for destruction can still be switched off and on, with its hooks
    // following. This gives the OnDisable and OnEnable pair in the middle of the list.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    engine.Step(0.02f);
    using Seen = std::vector<std::pair<std::string, Stage>>;
    // The stage has already changed when its hook runs: it reads Enabled inside OnEnable and is
    // back at Awake inside OnDisable.
    EXPECT_EQ(seen, (Seen{{"Awake", Stage::Awake},
                          {"OnEnable", Stage::Enabled},
                          {"OnDisable", Stage::Awake},
                          {"OnEnable", Stage::Enabled},
                          {"OnDisable", Stage::Awake},
                          {"OnDestroy", Stage::Destroying}}));
    EXPECT_TRUE(o.components().empty());
}

TEST_F(LifeCycleTest, AComponentThatNeverWokeIsDestroyedWithoutHooks) {
    std::vector<std::pair<std::string, Stage>> seen;
    GameObject& o = engine.CreateObject("o");
    o.SetActive(false);
    // The object is inactive before the probe is added and stays so, so Awake does not run, and
    // without an Awake there is no OnDestroy to match it.
    o.AddComponent<StageProbe>().seen = &seen;
    engine.Destroy(o);
    engine.Step(0.02f);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

class SelfDestroyer : public Component {
public:
    void Update() override {
        // Only marks the object, so the next line may still use gameObject(), and LateUpdate runs
        // in the same frame ahead of OnDestroy.
        engine().Destroy(gameObject());
        Record(gameObject().name() + (gameObject().IsDestroying() ? ".destroying" : ".alive"));
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

TEST_F(LifeCycleTest, CodeAfterDestroyRunsAndTheFrameFinishesBeforeOnDestroy) {
    engine.CreateObject("self").AddComponent<SelfDestroyer>();
    engine.Step(0.02f);
    EXPECT_EQ(calls, (Calls{"self.destroying", "LateUpdate", "OnDestroy"}));
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(LifeCycleTest, DestroyingAParentDestroysItsWholeSubtree) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent.transform());
    GameObject& grandchild = engine.CreateObject("grandchild", &child.transform());
    GameObject& other = engine.CreateObject("other");
    // Each object gets a recording component, so its destruction shows up under its name.
    for (GameObject* o : {&parent, &child, &grandchild, &other}) o->AddComponent<Ordered<0>>();
    Handle<GameObject> childHandle(child), grandchildHandle(grandchild);
    engine.Step(0.02f);
    calls.clear();

    engine.Destroy(parent);
    engine.Step(0.02f);

    // Only presence is checked; the order in which a subtree is destroyed is left open.
    for (const char* name : {"parent", "child", "grandchild"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), std::string(name) + ".OnDestroy"), calls.end())
            << name;
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(grandchildHandle);
    EXPECT_EQ(engine.ObjectCount(), 1u);
    EXPECT_EQ(engine.FindObject("other"), &other);
}

TEST_F(LifeCycleTest, DestroyingAChildLeavesTheParentWithoutIt) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent.transform());
    engine.Destroy(child);
    engine.Step(0.02f);
    // Read after the Step, since the child is freed at the end of the frame and must leave no
    // entry behind in its parent.
    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_EQ(engine.ObjectCount(), 1u);
}

TEST_F(LifeCycleTest, DestroyingAComponentLeavesItsObjectAndTheOtherComponents) {
    GameObject& a = engine.CreateObject("a");
    auto& first = a.AddComponent<Ordered<0>>();
    // Both components record under the same object name. The two a.Update entries below are one
    // from each, while the single OnDisable and OnDestroy belong to first.
    a.AddComponent<Ordered<-40>>();
    engine.Step(0.02f);
    calls.clear();
    engine.Destroy(first);
    EXPECT_EQ(a.GetComponent<Ordered<0>>(), &first) << "until the end of the frame";
    engine.Step(0.02f);
    EXPECT_EQ(calls, (Calls{"a.Update", "a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(a.GetComponent<Ordered<0>>(), nullptr);
    EXPECT_NE(a.GetComponent<Ordered<-40>>(), nullptr);
    EXPECT_EQ(a.components().size(), 1u);
}

TEST_F(LifeCycleTest, ADelayedDestroyWaitsForThatMuchGameTime) {
    GameObject& a = engine.CreateObject("a");
    Handle<GameObject> handle(a);
    engine.Destroy(a, 0.5f);
    // Three steps of 0.125 make 0.375, short of the delay; the fourth reaches exactly 0.5 and the
    // object goes in that frame. These values add up without rounding, so the limit is sharp.
    for (int i = 0; i < 3; ++i) engine.Step(0.125f);
    EXPECT_TRUE(handle);
    engine.Step(0.125f);
    EXPECT_FALSE(handle);
}

TEST_F(LifeCycleTest, DeactivationDisablesAndReactivationEnablesWithoutAwakeningTwice) {
    GameObject& parent = engine.CreateObject("p");
    GameObject& child = engine.CreateObject("c", &parent.transform());
    child.AddComponent<Ordered<0>>();
    calls.clear();
    // The child keeps its own active flag and loses only activeInHierarchy, so switching the
    // parent back on is enough to enable it again. Both hooks run inside SetActive, without a
    // Step.
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifeCycleTest, ComponentOnInactiveObjectAwakesOnlyWhenActivated) {
    GameObject& a = engine.CreateObject("a");
    a.SetActive(false);
    a.AddComponent<Ordered<0>>();
    // A whole frame passes over the inactive object without any hook, not even Awake.
    engine.Step(0.02f);
    EXPECT_TRUE(calls.empty());
    a.SetActive(true);
    engine.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifeCycleTest, ActivatingWakesAndEnablesTheWholeSubtreeInExecutionOrder) {
    GameObject& root = engine.CreateObject("root");
    root.SetActive(false);
    // The orders run against the hierarchy: root has 0, child -40 and grandchild -42, so waking
    // from the top down would give a different list. child and sibling tie at -40, and child was
    // created earlier.
    root.AddComponent<Ordered<0>>();
    GameObject& child = engine.CreateObject("child", &root.transform());
    child.AddComponent<Ordered<-40>>();
    engine.CreateObject("grandchild", &child.transform()).AddComponent<Ordered<-42>>();
    engine.CreateObject("sibling", &root.transform()).AddComponent<Ordered<-40>>();

    root.SetActive(true);
    EXPECT_EQ(calls, (Calls{"grandchild.Awake", "grandchild.OnEnable", "child.Awake", "child.OnEnable",
                            "sibling.Awake", "sibling.OnEnable", "root.Awake", "root.OnEnable"}));

    calls.clear();
    root.SetActive(false);
    // Drops the OnDisable calls unread, so this test fixes no order for switching a subtree off.
    calls.clear();
    root.SetActive(true);
    EXPECT_EQ(calls, (Calls{"grandchild.OnEnable", "child.OnEnable", "sibling.OnEnable", "root.OnEnable"}))
        << "enabling again keeps the order";
}

TEST_F(LifeCycleTest, ObjectsMarkedToSurviveOutliveASceneLoadAndTheOthersAreDestroyedFirst) {
    GameObject& keeper = engine.CreateObject("keeper");
    GameObject& keeperChild = engine.CreateObject("keeperChild", &keeper.transform());
    GameObject& plain = engine.CreateObject("plain");
    for (GameObject* o : {&keeper, &keeperChild, &plain}) o->AddComponent<Ordered<0>>();
    // Only keeper is marked, yet keeperChild has to survive as well, being part of its subtree.
    engine.DontDestroyOnLoad(keeper);
    Handle<GameObject> keeperHandle(keeper), childHandle(keeperChild), plainHandle(plain);
    engine.Step(0.02f);
    calls.clear();

    engine.LoadScene("Ordering");
    engine.Step(0.02f);

    EXPECT_FALSE(plainHandle);
    EXPECT_TRUE(keeperHandle);
    EXPECT_TRUE(childHandle);
    // The three entries are read by index next, so a shorter list has to stop the test here.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "plain.OnDisable");
    EXPECT_EQ(calls[1], "plain.OnDestroy") << "the old scene goes before the new one wakes";
    EXPECT_EQ(calls[2], "b42.Awake");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "keeper.OnDestroy"), 0);
    // Four objects from the scene, plus keeper and keeperChild.
    EXPECT_EQ(engine.ObjectCount(), 6u);

    // Still there after the next load as well; a child added later belongs to it.
    GameObject& lateChild = engine.CreateObject("lateChild", &keeper.transform());
    EXPECT_TRUE(lateChild.IsPersistent());
    engine.LoadScene("Ordering");
    engine.Step(0.02f);
    EXPECT_TRUE(keeperHandle);
    EXPECT_EQ(engine.FindObject("lateChild"), &lateChild);
}

TEST_F(LifeCycleTest, FindObjectsOfTypeReturnsCreationOrderAndActiveObjectsUnlessAsked) {
    auto& x = engine.CreateObject("x").AddComponent<Ordered<0>>();
    auto& y = engine.CreateObject("y").AddComponent<Ordered<-42>>();
    // hidden is switched off itself, before it gets its component, while inside is inactive only
    // through its parent closed. The plain search skips both; passing true brings them back at
    // their places in creation order.
    GameObject& hidden = engine.CreateObject("hidden");
    hidden.SetActive(false);
    auto& h = hidden.AddComponent<Ordered<0>>();
    GameObject& closed = engine.CreateObject("closed");
    auto& inside = engine.CreateObject("inside", &closed.transform()).AddComponent<Ordered<0>>();
    closed.SetActive(false);
    auto& z = engine.CreateObject("z").AddComponent<Ordered<0>>();

    EXPECT_EQ(engine.FindObjectsOfType<Ordered<0>>(), (std::vector<Ordered<0>*>{&x, &z}));
    EXPECT_EQ(engine.FindObjectsOfType<Ordered<0>>(true), (std::vector<Ordered<0>*>{&x, &h, &inside, &z}));
    // Creation order, not execution order.
    EXPECT_EQ(engine.FindObjectsOfType<Component>(), (std::vector<Component*>{&x, &y, &z}));
    EXPECT_EQ(engine.FindObjectOfType<Ordered<0>>(), &x);
    EXPECT_EQ(engine.FindObjectOfType<Ordered<-40>>(), nullptr);

    engine.Destroy(x.gameObject());
    engine.Step(0.02f);
    // With x freed, z is the next active match; h and inside come earlier but are inactive.
    EXPECT_EQ(engine.FindObjectOfType<Ordered<0>>(), &z);
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifeCycleTest, AThrowingComponentIsLoggedAndTheFrameGoesOn) {
    // bad is created before good, so an exception that ended the frame early would show as missing
    // calls of good.
    engine.CreateObject("bad").AddComponent<Thrower>();
    engine.CreateObject("good").AddComponent<Ordered<0>>();
    calls.clear();
    engine.Step(0.02f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Thrower.Update on 'bad': boom"));
    EXPECT_EQ(calls, (std::vector<std::string>{"good.Start", "good.Update"}));
}

// Names the hook in which HookThrower throws. It outlives a single test, so ThrowingHook puts the
// starting value back once its frames are done.
const char* g_throwIn = "";

class HookThrower : public Component {
public:
    void Awake() override { ThrowIf("Awake"); }
    void OnEnable() override { ThrowIf("OnEnable"); }
    void Start() override { ThrowIf("Start"); }
    void FixedUpdate() override { ThrowIf("FixedUpdate"); }
    void LateUpdate() override { ThrowIf("LateUpdate"); }
    void OnDisable() override { ThrowIf("OnDisable"); }
    void OnDestroy() override { ThrowIf("OnDestroy"); }

private:
    static void ThrowIf(const char* hook) {
        // Building a std::string makes this a comparison of characters; two plain char pointers
        // would be compared by address.
        if (std::string(hook) == g_throwIn) throw std::runtime_error(std::string(hook) + " failed");
    }
};

class ThrowingHook : public LifeCycleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ThrowingHook, IsLoggedWithTheNamesAndEveryOtherCallStillRuns) {
    // Set before AddComponent, because Awake and OnEnable already run inside that call.
    g_throwIn = GetParam();
    GameObject& bad = engine.CreateObject("bad");
    bad.AddComponent<HookThrower>();
    GameObject& good = engine.CreateObject("good");
    good.AddComponent<Ordered<0>>();
    Handle<GameObject> badHandle(bad);
    engine.Step(0.02f);
    // Destroying both objects makes the second Step reach OnDisable and OnDestroy too, so one run
    // covers whichever hook the parameter names.
    engine.Destroy(bad);
    engine.Destroy(good);
    engine.Step(0.02f);
    g_throwIn = "";

    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "HookThrower." + std::string(GetParam()) + " on 'bad': " + GetParam() + " failed"));
    // An error line that does not name bad would mean that the exception had spilled over to
    // another component.
    for (const LogLine& line : log.lines) {
        if (line.level != LogLevel::Error) continue;
        EXPECT_NE(line.text.find("on 'bad'"), std::string::npos) << line.text;
    }
    // good goes through a full life whatever the parameter is. It has two updates because the
    // second frame still ticks it after Destroy.
    EXPECT_EQ(calls, (Calls{"good.Awake", "good.OnEnable", "good.Start", "good.Update", "good.Update",
                            "good.OnDisable", "good.OnDestroy"}));
    // The object is freed all the same, even when OnDestroy itself is the hook that throws.
    EXPECT_FALSE(badHandle);
}

INSTANTIATE_TEST_SUITE_P(LifeCycleTest, ThrowingHook,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "LateUpdate",
                                           "OnDisable", "OnDestroy"),
                         [](const auto& info) { return std::string(info.param); });

// ------------------------------------------------------------------ changing the hierarchy while destroying

class RunsOnDestroy : public Component {
public:
    // Lets a test run its own code in the middle of a destruction. Calling an unset std::function
    // would throw, hence the check.
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
    std::function<void()> onDestroy;
};

enum class When { AfterDestroy, InOnDestroy };

// "dying" (with a child "child") is destroyed while a root "shelter" lives on; the change is
// made right after the Destroy call or inside the dying object's OnDestroy.
class DestroyingHierarchy : public LifeCycleTest {
protected:
    void Change(When when, std::function<void()> change) {
        // Gets the first frame of child, with its Start, out of the way, so that after the clear
        // calls holds only what follows from the change.
        engine.Step(0.02f);
        calls.clear();
        if (when == When::InOnDestroy) {
            // The callback fires in the Step below, before Change returns, so callers may capture
            // their locals by reference.
            dying.AddComponent<RunsOnDestroy>().onDestroy = std::move(change);
            engine.Destroy(dying);
        } else {
            engine.Destroy(dying);
            // Runs while dying is marked but not yet freed, ahead of the Step that carries out the
            // destruction.
            change();
        }
        engine.Step(0.02f);
    }
    bool Heard(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // These initialisers run after the base class has built engine and before SetUp sets g_calls,
    // so the Awake and OnEnable of childComponent are not recorded. Their order matters, since
    // child needs dying and childComponent needs child.
    GameObject& shelter = engine.CreateObject("shelter");
    GameObject& dying = engine.CreateObject("dying");
    GameObject& child = engine.CreateObject("child", &dying.transform());
    Ordered<0>& childComponent = child.AddComponent<Ordered<0>>();
    Handle<GameObject> dyingHandle{dying};
};

struct MoveOutCase {
    const char* name;
    When when;
    bool toShelter;  // else detached to the top of the scene
};

void PrintTo(const MoveOutCase& c, std::ostream* out) {
    *out << c.name;
}

class ChildMovedOut : public DestroyingHierarchy, public ::testing::WithParamInterface<MoveOutCase> {};

TEST_P(ChildMovedOut, SurvivesWithItsNewParentAndNoDestroyingMark) {
    const MoveOutCase& c = GetParam();
    Handle<GameObject> childHandle(child);
    // Null means the top of the scene: SetParent then detaches the child, and parent() has to read
    // null afterwards.
    Transform* newParent = c.toShelter ? &shelter.transform() : nullptr;
    Change(c.when, [&] { child.transform().SetParent(newParent); });

    EXPECT_FALSE(dyingHandle);
    // An ASSERT, because the reference child used below would dangle if the object had been freed.
    ASSERT_EQ(childHandle.Get(), &child);
    EXPECT_EQ(child.transform().parent(), newParent);
    EXPECT_EQ(shelter.transform().childCount(), c.toShelter ? 1 : 0);
    // Destroying the parent marked the child along with it; leaving the subtree has to lift that
    // mark from the object and from its component.
    EXPECT_FALSE(child.IsDestroying());
    EXPECT_FALSE(childComponent.IsDestroying());
    EXPECT_FALSE(Heard("child.OnDestroy"));
    EXPECT_EQ(engine.ObjectCount(), 2u);

    calls.clear();
    engine.Step(0.02f);
    EXPECT_EQ(calls, (Calls{"child.Update"})) << "it goes on as before";
    engine.Destroy(child);
    engine.Step(0.02f);
    EXPECT_FALSE(childHandle) << "and can still be destroyed";
    EXPECT_EQ(shelter.transform().childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(LifeCycleTest, ChildMovedOut,
                         ::testing::Values(MoveOutCase{"ToALiveParentAfterDestroy", When::AfterDestroy, true},
                                           MoveOutCase{"ToALiveParentInOnDestroy", When::InOnDestroy, true},
                                           MoveOutCase{"DetachedAfterDestroy", When::AfterDestroy, false},
                                           MoveOutCase{"DetachedInOnDestroy", When::InOnDestroy, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AddInCase {
    const char* name;
    When when;
    bool created;  // else moved in from the shelter
};

void PrintTo(const AddInCase& c, std::ostream* out) {
    *out << c.name;
}

class ChildAddedToADyingObject : public DestroyingHierarchy,
                                 public ::testing::WithParamInterface<AddInCase> {};

TEST_P(ChildAddedToADyingObject, DiesWithItAndNothingPointsAtWhatIsFreed) {
    const AddInCase& c = GetParam();
    // Lives under shelter at first. It is moved into the dying subtree only when created is false;
    // otherwise it shows that shelter's own child is left alone.
    GameObject& resident = engine.CreateObject("resident", &shelter.transform());
    resident.AddComponent<Ordered<0>>();
    Handle<GameObject> added;
    bool markedAtOnce = false;
    Change(c.when, [&] {
        // The newcomer goes under child and not directly under dying, so it has to pick up its
        // mark from an inner node of the dying subtree.
        GameObject& late = c.created ? engine.CreateObject("late", &child.transform()) : resident;
        if (c.created) late.AddComponent<Ordered<0>>();
        if (!c.created) late.transform().SetParent(&child.transform());
        added = late;
        // Read inside the change, because the object may be freed by the time Change returns and
        // the reference is dead then.
        markedAtOnce = late.IsDestroying();
    });

    EXPECT_TRUE(markedAtOnce);
    EXPECT_FALSE(added);
    EXPECT_FALSE(dyingHandle);
    EXPECT_TRUE(Heard(std::string(c.created ? "late" : "resident") + ".OnDestroy"));
    EXPECT_EQ(shelter.transform().childCount(), c.created ? 1 : 0) << "the resident stays unless it moved";
    // Shelter and resident remain in the created cases, and shelter alone when the resident moved
    // in and died.
    EXPECT_EQ(engine.ObjectCount(), c.created ? 2u : 1u);
    // An extra frame runs over what is left, which would use a pointer still kept to one of the
    // freed objects.
    engine.Step(0.02f);
}

INSTANTIATE_TEST_SUITE_P(LifeCycleTest, ChildAddedToADyingObject,
                         ::testing::Values(AddInCase{"CreatedAfterDestroy", When::AfterDestroy, true},
                                           AddInCase{"CreatedInOnDestroy", When::InOnDestroy, true},
                                           AddInCase{"MovedInAfterDestroy", When::AfterDestroy, false},
                                           AddInCase{"MovedInInOnDestroy", When::InOnDestroy, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DestroyingHierarchy, AChildDestroyedInItsOwnRightStillDiesWhenMovedOut) {
    Handle<GameObject> childHandle(child);
    Change(When::AfterDestroy, [&] {
        // Gives child a Destroy of its own besides the mark from its parent. Moving out lifts only
        // the inherited mark, so unlike in ChildMovedOut the child still dies.
        engine.Destroy(child);
        child.transform().SetParent(&shelter.transform());
    });
    EXPECT_FALSE(childHandle);
    EXPECT_TRUE(Heard("child.OnDestroy"));
    EXPECT_EQ(shelter.transform().childCount(), 0);
}

TEST(EngineTeardown, ObjectsMadeInOnDestroyWhileTheEngineGoesAreDestroyedToo) {
    std::vector<std::string> calls;
    g_calls = &calls;
    {
        Engine engine;
        GameObject& dying = engine.CreateObject("dying");
        Engine* running = &engine;
        // No Destroy is called here: the callback first runs in the engine's destructor at the end
        // of this block. It adds one object under the dying one and one at the top of the scene,
        // and each must get OnDestroy exactly once.
        dying.AddComponent<RunsOnDestroy>().onDestroy = [running, &dying] {
            running->CreateObject("late", &dying.transform()).AddComponent<Ordered<0>>();
            running->CreateObject("lateRoot").AddComponent<Ordered<0>>();
        };
        engine.Step(0.02f);
    }
    // Placed after the block, because the engine's destructor still records, and ahead of the end
    // of calls, which the pointer must not outlive.
    g_calls = nullptr;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "late.OnDestroy"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "lateRoot.OnDestroy"), 1);
}

}  // namespace
}  // namespace engine
