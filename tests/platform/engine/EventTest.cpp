/*
 * Drives Event and Slot through a fixture whose listeners and Note handlers append to one shared
 * trace, so a test reads the order and number of calls from that list. Handlers come as free
 * lambdas, as component methods or as lambdas tied to a component; the last two need a live
 * Engine, since they drop out after their component is destroyed at the end of a Step. Handlers
 * that throw are checked through the caught log instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

class Listener : public Component {
public:
    void OnRaised() { trace->push_back(gameObject().name()); }
    void OnValue(int v) { trace->push_back(gameObject().name() + "=" + std::to_string(v)); }
    Trace* trace = nullptr;
};

class EventTest : public ::testing::Test {
protected:
    Listener& MakeListener(const std::string& name) {
        auto& l = engine.CreateObject(name).AddComponent<Listener>();
        // Must be set before a raise reaches this listener, because OnRaised and OnValue use the
        // pointer without a check.
        l.trace = &trace;
        return l;
    }
    std::function<void()> Note(std::string what) {
        // The text is captured by value, as the handler outlives this call; the fixture is
        // captured by pointer.
        return [this, what] { trace.push_back(what); };
    }
    testing::LogCatcher log;
    Engine engine;
    Trace trace;
};

TEST_F(EventTest, ARaiseCallsInSubscriptionOrderAndPassesItsArgument) {
    Event<int> changed;
    Listener& a = MakeListener("a");
    // Listener a already exists but subscribes after this lambda, so the trace shows subscription
    // order and not creation order.
    changed.Subscribe([this](int v) { trace.push_back("lambda=" + std::to_string(v)); });
    changed.Subscribe(&a, &Listener::OnValue);
    changed.Raise(7);
    EXPECT_EQ(trace, (Trace{"lambda=7", "a=7"}));
}

TEST_F(EventTest, ARaiseWalksTheSubscribersItStartedWith) {
    Event<> raised;
    Subscription second;
    // In the first raise this handler removes the second subscriber and adds another, yet neither
    // change touches the raise under way. The second raise sees both, and the further Note it adds
    // does not run in it either.
    raised.Subscribe([&] {
        trace.push_back("first");
        raised.Unsubscribe(second);
        raised.Subscribe(Note("added during the raise"));
    });
    // The first handler holds this variable by reference, so it finds the handle although it was
    // subscribed before the assignment.
    second = raised.Subscribe(Note("second"));

    raised.Raise();
    EXPECT_EQ(trace, (Trace{"first", "second"}));
    trace.clear();
    raised.Raise();
    EXPECT_EQ(trace, (Trace{"first", "added during the raise"}));
}

TEST_F(EventTest, TheSameHandlerTwiceIsCalledTwiceAndUnsubscribingRemovesOneCopy) {
    Event<> raised;
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    raised.Subscribe(&a, &Listener::OnRaised);
    raised.Subscribe(&b, &Listener::OnRaised);
    raised.Subscribe(&a, &Listener::OnRaised);
    raised.Raise();
    EXPECT_EQ(trace, (Trace{"a", "b", "a"}));

    trace.clear();
    // One call removes one of the two entries for a. The rest runs as a, b, so the later entry
    // went; removing the earlier one would have left b, a.
    EXPECT_TRUE(raised.Unsubscribe(&a, &Listener::OnRaised));
    raised.Raise();
    EXPECT_EQ(trace, (Trace{"a", "b"}));

    trace.clear();
    EXPECT_TRUE(raised.Unsubscribe(&a, &Listener::OnRaised));
    EXPECT_FALSE(raised.Unsubscribe(&a, &Listener::OnRaised));
    raised.Raise();
    EXPECT_EQ(trace, (Trace{"b"}));
}

TEST_F(EventTest, ASubscriptionHandleRemovesExactlyItsHandler) {
    Event<> raised;
    raised.Subscribe(Note("kept"));
    Subscription removed = raised.Subscribe(Note("removed"));
    raised.Subscribe(Note("kept too"));
    EXPECT_TRUE(raised.Unsubscribe(removed));
    // A handle works once; using it again reports false and leaves the other two handlers in
    // place.
    EXPECT_FALSE(raised.Unsubscribe(removed));
    raised.Raise();
    EXPECT_EQ(trace, (Trace{"kept", "kept too"}));
}

TEST_F(EventTest, AHandlerTiedToAComponentDropsOutOnceTheComponentIsDestroyed) {
    Event<> raised;
    Listener& bound = MakeListener("bound");
    Listener& method = MakeListener("method");
    raised.Subscribe(bound, Note("bound lambda"));
    raised.Subscribe(&method, &Listener::OnRaised);
    raised.Subscribe(Note("free"));

    // One handler loses its whole object, the other only its component; both must end the same
    // way.
    engine.Destroy(bound.gameObject());
    engine.Destroy(method);
    raised.Raise();
    EXPECT_EQ(trace, (Trace{"bound lambda", "method", "free"})) << "destruction waits for the frame's end";

    engine.Step(0.02f);
    trace.clear();
    raised.Raise();
    EXPECT_EQ(trace, (Trace{"free"}));
    EXPECT_EQ(raised.SubscriberCount(), 1u);
}

TEST_F(EventTest, AThrowingHandlerIsLoggedWithItsOwnerAndTheOthersStillRun) {
    Event<> raised;
    Listener& owner = MakeListener("owner");
    raised.Subscribe(owner, [] { throw std::runtime_error("handler boom"); });
    // An int is no std::exception and carries no message, so the log falls back to a general text.
    raised.Subscribe([] { throw 42; });
    raised.Subscribe(Note("after"));
    raised.Raise();
    EXPECT_EQ(trace, (Trace{"after"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Listener.event handler on 'owner': handler boom"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown exception"));
}

TEST_F(EventTest, ASlotHoldsOneHandlerAndSettingReplacesIt) {
    Slot<int> slot;
    EXPECT_FALSE(slot.Invoke(1));
    slot.Set([this](int v) { trace.push_back("old " + std::to_string(v)); });
    slot.Set([this](int v) { trace.push_back("new " + std::to_string(v)); });
    EXPECT_TRUE(slot.Invoke(2));
    EXPECT_EQ(trace, (Trace{"new 2"}));
    slot.Clear();
    EXPECT_FALSE(slot.IsSet());
    EXPECT_FALSE(slot.Invoke(3));
}

TEST_F(EventTest, AThrowingSlotHandlerIsLoggedAndDoesNotEscape) {
    Slot<> slot;
    slot.Set([] { throw std::runtime_error("slot boom"); });
    // True means that a handler was set and called, even though it threw.
    EXPECT_TRUE(slot.Invoke());
    slot.Set([] { throw 7; });
    EXPECT_NO_THROW(slot.Invoke());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "slot boom"));
    // One line for each throwing handler, the runtime_error and the int.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
