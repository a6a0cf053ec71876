// The framework over services of the test's own: what it asks of them and in
// which order, and how it runs with none.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kit/core/ILNModuleServices.h"
#include "kit/core/LNMain.h"
#include "tests/kit/core/TestModules.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::ILNModuleServices;
using Core::LNMain;
using Core::ModuleState;

class RecordingServices final : public ILNModuleServices {
public:
    explicit RecordingServices(std::vector<std::string>& calls) : _calls(calls) {}

    void AddDefaultValue(std::string_view key, int value) override {
        _calls.push_back("default " + std::string(key) + "=" + std::to_string(value));
    }
    bool GetBooleanValue(std::string_view key) override {
        _calls.push_back("switch " + std::string(key));
        return true;
    }
    void InitializeDefaultValues() override { _calls.push_back("custom defaults"); }
    // The event's kind and module; a completion's unique id is left out.
    void NewDesignEvent(std::initializer_list<std::string_view> idParts, Core::EventFields, float) override {
        _calls.push_back("event " + std::string(idParts.begin()[0]) + ":" + std::string(idParts.begin()[1]));
    }

private:
    std::vector<std::string>& _calls;
};

class ModuleServicesTest : public KitTest {
protected:
    void TearDown() override {
        Core::ProvideModuleServices(std::move(_kitServices));
        KitTest::TearDown();
    }

    void Use(std::unique_ptr<ILNModuleServices> services) {
        auto replaced = Core::ProvideModuleServices(std::move(services));
        if (!_kitServices) _kitServices = std::move(replaced);
    }

    void CreateRootAndManager() {
        engine::testing::SceneBuilder()
            .Object(1, "LNMain")
            .With("LNMain")
            .Object(2, TestManager<0>::Name())
            .With(TestManager<0>::Name())
            .Instantiate(*world, "modules");
    }

private:
    std::unique_ptr<ILNModuleServices> _kitServices;
};

TEST_F(ModuleServicesTest, FrameworkAsksItsServicesInTheOrderOfTheLifeCycle) {
    std::vector<std::string> calls;
    Use(std::make_unique<RecordingServices>(calls));
    CreateRootAndManager();
    Steps(1);

    EXPECT_EQ(calls, (std::vector<std::string>{
                         "default TestManager0Enabled=1",  // managers wake before the root
                         "default LumenoEnabled=1",
                         "switch LumenoEnabled",  // the root starts at its first frame
                         "custom defaults",
                         "switch TestManager0Enabled",  // the manager starts on the root's start
                         // The manager's completion completes the root before the manager sends its event.
                         "event InitialisationComplete:Lumeno",
                         "event InitialisationComplete:TestManager0",
                         "event InitialisationStart:TestManager0",
                         "event InitialisationStart:Lumeno",
                     }));
}

TEST_F(ModuleServicesTest, WithoutServicesEveryModuleIsSwitchedOnWithOneError) {
    Use(nullptr);
    CreateRootAndManager();
    Steps(1);

    EXPECT_EQ(TestManager<0>::Instance().State(), ModuleState::Succeeded);
    EXPECT_TRUE(LNMain::Instance().IsInitialized());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "services are missing"));
}

}  // namespace
}  // namespace Lumeno::Testing
