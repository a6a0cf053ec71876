#include "platform/ui/ButtonCalls.h"

#include <gtest/gtest.h>

#include "platform/engine/ComponentActions.h"
#include "platform/engine/SceneFile.h"
#include "platform/ui/Button.h"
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

class ButtonCallsTest : public ::testing::Test {
protected:
    std::vector<GameObject*> Load(const std::string& calls) {
        std::string text = R"({"objects": [
            {"id": 1, "name": "Target", "components": [{"type": "CallCounter"}]},
            {"id": 2, "name": "Button", "components": [{"type": "Button"},
                {"type": "ButtonCalls", "fields": {"onClick": )" +
                           calls + "}}]}]}";
        return SceneFile::Parse(text, "calls")->Instantiate(engine, nullptr);
    }

    testing::LogCatcher log;
    Engine engine;
};

TEST_F(ButtonCallsTest, EachClickCallsTheNamedOperationsInOrder) {
    Load(R"([{"target": 1, "component": "CallCounter", "action": "Count"},
             {"target": 1, "component": "CallCounter", "action": "Count"}])");
    auto* counter = engine.FindObjectOfType<CallCounter>();
    auto* button = engine.FindObjectOfType<Button>();
    button->Click();
    EXPECT_EQ(counter->count, 2);
    button->Click();
    EXPECT_EQ(counter->count, 4);
}

TEST_F(ButtonCallsTest, ACallWhoseTargetIsGoneIsLoggedAndSkipped) {
    Load(R"([{"target": 1, "component": "CallCounter", "action": "Count"}])");
    engine.Destroy(*engine.FindObject("Target"));
    engine.Step(0.02f);
    engine.FindObjectOfType<Button>()->Click();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CallCounter.Count"));
}

TEST_F(ButtonCallsTest, UnknownActionsAndComponentsAreContentErrorsNamingTheField) {
    struct Case {
        const char* calls;
        const char* message;
    };
    for (const Case& c : {Case{R"([{"target": 1, "component": "CallCounter", "action": "Missing"}])", "no action"},
                          Case{R"([{"target": 2, "component": "CallCounter", "action": "Count"}])", "has no"},
                          Case{R"([{"target": 1, "component": "CallCounter"}])", "expected"}}) {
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
