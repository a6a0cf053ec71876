/*
 * Checks the values Device reports and how the settings behind them are loaded. UseSettings
 * replaces the settings for the whole process, and the Device getters then answer from them.
 * Resources::Load reads the same type from a JSON asset under the content root. The fixture
 * therefore resets the settings and clears the resource cache after each test, so that neither
 * reaches the next one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/Device.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    ~DeviceTest() override {
        Device::UseSettings({});
        Resources::ClearCache();
    }
    testing::LogCatcher log;
    Engine engine;  // settings assets are kept by the running engine
};

TEST_F(DeviceTest, TheSessionIdIsPositiveAndStaysTheSameThroughoutTheRun) {
    std::int64_t first = Device::sessionId();
    EXPECT_GT(first, 0);
    // Changing the settings must not renew the session id, which belongs to the run and not to the
    // simulated device.
    Device::UseSettings({});
    EXPECT_EQ(Device::sessionId(), first);
    EXPECT_EQ(Device::sessionId(), first);
}

TEST_F(DeviceTest, ValuesComeFromTheSettingsInUse) {
    DeviceSettings settings;
    settings.deviceModel = "Pixel 7";
    settings.operatingSystem = "Android OS 14 / API-34";
    settings.internetReachability = NetworkReachability::NotReachable;
    Device::UseSettings(settings);
    EXPECT_EQ(Device::model(), "Pixel 7");
    EXPECT_EQ(Device::operatingSystem(), "Android OS 14 / API-34");
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);

    // Default settings bring back the desktop values, so nothing of the phone set above remains.
    Device::UseSettings({});
    EXPECT_EQ(Device::model(), "Linux desktop");
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Device::operatingSystem().empty());  // the running system's name
}

TEST_F(DeviceTest, TheSettingsAssetReadsEnumNamesAndNestedAdvertisingSettings) {
    auto root = std::filesystem::path(::testing::TempDir()) / "device-settings";
    std::filesystem::create_directories(root / "Resources/Platform");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(root / "Resources/Platform/Device.json") << R"({
        "deviceModel": "Galaxy A52",
        "internetReachability": "ReachableViaCarrierDataNetwork",
        "advertisingId": {"answer": "Never"}})";
    std::filesystem::path previous = Content::Root();
    Content::SetRoot(root);
    // Clearing the cache makes the load below read the file just written instead of an asset
    // loaded earlier under the same name.
    Resources::ClearCache();
    const DeviceSettings* settings = Resources::Load<DeviceSettings>("Platform/Device");
    // The root goes back before the assertion, because a failing ASSERT leaves the test at once
    // and the fixture does not restore the root.
    Content::SetRoot(previous);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->deviceModel, "Galaxy A52");
    EXPECT_EQ(settings->internetReachability, NetworkReachability::ReachableViaCarrierDataNetwork);
    // The answer comes from the nested object, and its enum value is given by name, like the
    // reachability above.
    EXPECT_EQ(settings->advertisingId.answer, AdvertisingIdAnswer::Never);
    EXPECT_EQ(settings->advertisingId.id, AdvertisingIdSettings{}.id);  // unset fields keep their defaults
    std::filesystem::remove_all(root);
}

TEST_F(DeviceTest, TheShippedSettingsAssetLoadsWithoutErrors) {
    // Forces a read of the file, so that any error in it is logged while this test's catcher is
    // listening.
    Resources::ClearCache();
    EXPECT_NE(Resources::Load<DeviceSettings>("Platform/Device"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
