/*
 * Opens an app's store page through StorePageBridge and checks the address it builds and the
 * moment it reports the page closed. The report is a callback delivered by a later engine step,
 * never from inside OpenAppInStore, and it depends on the bridge still being alive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/device/StorePageBridge.h"
#include "tests/platform/engine/TestSupport.h"

namespace engine {
namespace {

class StorePageBridgeTest : public ::testing::Test {
protected:
    testing::LogCatcher log;
    Engine engine;
    int closed = 0;
};

TEST_F(StorePageBridgeTest, OpensTheStorePageAndReportsClosedOnALaterFrame) {
    StorePageBridge bridge([this] { ++closed; });
    EXPECT_TRUE(bridge.OpenAppInStore("com.lumeno.dreadhouse"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Info, "Opening URL https://play.google.com/store/apps/details?id=com.lumeno.dreadhouse"));
    EXPECT_EQ(closed, 0);
    engine.Step(0.02f);
    EXPECT_EQ(closed, 1);
    // A further frame must not report the same visit twice.
    engine.Step(0.02f);
    EXPECT_EQ(closed, 1);
}

TEST_F(StorePageBridgeTest, TheAppIdCannotChangeTheAddressBeyondItsOwnParameter) {
    EXPECT_EQ(StorePageBridge::StorePageUrl("com.x_y-z"),
              "https://play.google.com/store/apps/details?id=com.x_y-z");
    // Left as it is, the & would start a second parameter and the # would cut the address short.
    // Percent-encoding keeps them in the id: & becomes %26 and # becomes %23.
    EXPECT_EQ(StorePageBridge::StorePageUrl("a&b=c#d /e\n"),
              "https://play.google.com/store/apps/details?id=a%26b%3Dc%23d%20%2Fe%0A");
}

TEST_F(StorePageBridgeTest, ABridgeGoneBeforeThePlayerReturnsReportsNothing) {
    auto bridge = std::make_unique<StorePageBridge>([this] { ++closed; });
    bridge->OpenAppInStore("com.lumeno.dreadhouse");
    // The callback captures the fixture and not the bridge, so a late report would still raise the
    // counter and be noticed.
    bridge.reset();
    engine.Step(0.02f);
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace engine
