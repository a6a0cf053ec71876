/*
 * Loads a small scene whose button lists operations under onClick, clicks it and counts how often
 * they ran. Object 1 carries the counter the calls act on, and object 2 carries the button with
 * its call list. A bad list is expected to fail while the scene is being loaded, whereas a target
 * lost later costs a warning at click time.
 */
#include "platform/ui/ButtonCalls.h"

#include <gtest/gtest.h>

#include "platform/engine/ComponentActions.h"
#include "platform/ui/Button.h"
#include "tests/platform/engine/SceneBuilder.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine {
namespace {

class CallCounter final : public Component {
public:
    void Count() { ++count; }
    int count = 0;
};
REGISTER_COMPONENT(CallCounter);
REGISTER_ACTION(CallCounter, Count);

// One operation of a click: an action of the CallCounter on the object with id `target`.
Json Call(int target, const char* action) {
    Json call = {{"target", target}, {"component", "CallCounter"}};
    // A null action leaves the key out, which is how the last content-error case gets a call
    // without an action.
    if (action) call["action"] = action;
    return call;
}

class ButtonCallsTest : public ::testing::Test {
protected:
    std::vector<GameObject*> Load(Json calls) {
        return testing::SceneBuilder()
            .Object(1, "Target")
            .With("CallCounter")
            .Object(2, "Button")
            .With("Button")
            .With("ButtonCalls", {{"onClick", std::move(calls)}})
            .Instantiate(engine, "calls");
    }

    // Declared ahead of the engine, so it is constructed first, destroyed last and present for the
    // engine's whole life.
    testing::LogCatcher log;
    Engine engine;
};

TEST_F(ButtonCallsTest, EachClickCallsTheNamedOperationsInOrder) {
    Load(Json::array({Call(1, "Count"), Call(1, "Count")}));
    auto* counter = engine.FindObjectOfType<CallCounter>();
    auto* button = engine.FindObjectOfType<Button>();
    button->Click();
    EXPECT_EQ(counter->count, 2);
    button->Click();
    EXPECT_EQ(counter->count, 4);
}

TEST_F(ButtonCallsTest, ACallWhoseTargetIsGoneIsLoggedAndSkipped) {
    Load(Json::array({Call(1, "Count")}));
    engine.Destroy(*engine.FindObject("Target"));
    // Destruction is carried out at the end of a frame, so a step must pass before the target is
    // gone.
    engine.Step(0.02f);
    engine.FindObjectOfType<Button>()->Click();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CallCounter.Count"));
}

TEST_F(ButtonCallsTest, UnknownActionsAndComponentsAreContentErrorsNamingTheField) {
    struct Case {
        Json calls;
        const char* message;
    };
    // Object 1 has the counter but no such action, object 2 has no counter, and the null action
    // omits a field.
    for (const Case& c : {Case{Json::array({Call(1, "Missing")}), "no action"},
                          Case{Json::array({Call(2, "Count")}), "has no"},
                          Case{Json::array({Call(1, nullptr)}), "expected"}}) {
        try {
            Load(c.calls);
            ADD_FAILURE() << c.calls << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("onClick"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
