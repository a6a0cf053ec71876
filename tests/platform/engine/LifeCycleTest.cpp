#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

std::vector<std::string>* g_calls = nullptr;

void Record(const std::string& what) {
    if (g_calls) g_calls->push_back(what);
}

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

class LifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    testing::LogCatcher log;
    Engine engine;
    std::vector<std::string> calls;
};

TEST_F(LifeCycleTest, AwakeAndEnableRunInsideAddComponentAndStartBeforeFirstUpdate) {
    GameObject& a = engine.CreateObject("a");
    a.AddComponent<Ordered<0>>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifeCycleTest, ExecutionOrderDecidesStartAndUpdateOrderThenCreationOrder) {
    engine.CreateObject("late").AddComponent<Ordered<5>>();
    engine.CreateObject("early").AddComponent<Ordered<-42>>();
    engine.CreateObject("late2").AddComponent<Ordered<5>>();
    calls.clear();
    engine.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Start", "late.Start", "late2.Start", "early.Update",
                                               "late.Update", "late2.Update"}));
}

TEST_F(LifeCycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadEmptyAfterIt) {
    GameObject& a = engine.CreateObject("a");
    auto& c = a.AddComponent<Ordered<0>>();
    Handle<GameObject> objectHandle(a);
    Handle<Ordered<0>> componentHandle(c);
    engine.Step(0.02f);
    calls.clear();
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

TEST_F(LifeCycleTest, DeactivationDisablesAndReactivationEnablesWithoutAwakeningTwice) {
    GameObject& parent = engine.CreateObject("p");
    GameObject& child = engine.CreateObject("c", &parent.transform());
    child.AddComponent<Ordered<0>>();
    calls.clear();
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
    engine.Step(0.02f);
    EXPECT_TRUE(calls.empty());
    a.SetActive(true);
    engine.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifeCycleTest, AThrowingComponentIsLoggedAndTheFrameGoesOn) {
    engine.CreateObject("bad").AddComponent<Thrower>();
    engine.CreateObject("good").AddComponent<Ordered<0>>();
    calls.clear();
    engine.Step(0.02f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Thrower.Update on 'bad': boom"));
    EXPECT_EQ(calls, (std::vector<std::string>{"good.Start", "good.Update"}));
}

}  // namespace
}  // namespace engine
