/*
 * Tests the no-internet popup against a local HTTP server whose status and speed the test
 * controls. Enable switches the popup on through the remote-config defaults and has to come before
 * Boot, which builds the kit, starts listening for the popup's analytics events and only then adds
 * the popup object. The checks run over real sockets, so the tests step the world until an answer
 * shows.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "kit/services/LNNoInternetPopup.h"
#include "tests/kit/support/KitLoopback.h"
#include "tests/kit/support/KitTestSupport.h"
#include "tests/platform/net/LoopbackServer.h"

namespace Lumeno::Testing {
namespace {

using Core::LNNoInternetPopup;

class NoInternetPopupTest : public KitTest {
protected:
    NoInternetPopupTest() {
        _server.Routes().Get("/check", [this](const httplib::Request&, httplib::Response& r) {
            if (_slow) _server.Hold(std::chrono::milliseconds(400));
            // Runs on a server thread while the test changes the status, which is why _status and
            // _slow are atomic.
            r.status = _status.load();
        });
        _server.Start();
    }
    void Enable(const std::string& notConnectedDelay = "30") {
        UseFixturesWith(
            {{"LNRemoteConfigSettings",
              {{"CustomDefaultValues",
                {{{"name", "LNNoInternetPopup"}, {"value", "1"}},
                 {{"name", "CheckInternetDelayWhenNotConnected"}, {"value", notConnectedDelay}}}}}}});
    }
    void Boot(const std::string& address) {
        ModuleScene().Instantiate(*world);
        // Subscribed before the popup object is created, so that its first event cannot be missed.
        Analytics::LNAnalytics::Callbacks().OnSendDesignEventSimple.Subscribe(
            [this](const Analytics::DesignEventSimpleArgs& e) {
                if (e.eventId.starts_with("NoInternetPopup")) _events.push_back(e.eventId);
            });
        // The numbers are object ids: popUp and TryConnectionButton refer to the objects 701 and
        // 702 added below.
        engine::testing::SceneBuilder()
            .Object(700, "NoInternet")
            .With("LNNoInternetPopup",
                  {{"popUp", 701}, {"TryConnectionButton", 702}, {"checkAddress", address}})
            .Object(701, "PopUp")
            .Object(702, "Retry")
            .With("Button")
            .Instantiate(*world);
    }
    static LNNoInternetPopup& Popup() {
        // The result is dereferenced unchecked, so this may be called only after Boot.
        return *engine::Engine::Current().FindObjectOfType<LNNoInternetPopup>(true);
    }
    std::vector<std::string> PopupEvents() const { return _events; }

    std::vector<std::string> _events;
    engine::testing::LoopbackServer _server;
    std::atomic<int> _status{204};
    std::atomic<bool> _slow{false};
};

TEST_F(NoInternetPopupTest, DisabledItChecksOnceAndNeverShows) {
    _status = 500;
    Boot(_server.Url("/check"));
    ASSERT_TRUE(
        StepUntil(*world, [this] { return _server.Arrived() == 1 && !Popup().HasInternetConnection; }));
    // 2400 frames of 0.02 s make 48 s, well past the 30 s after which an enabled popup would check
    // again.
    Steps(60 * 40, 0.02f);
    EXPECT_EQ(_server.Arrived(), 1);
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_TRUE(PopupEvents().empty());
}

TEST_F(NoInternetPopupTest, OfflineItShowsOnceAndRechecksEveryThirtySeconds) {
    Enable("-1");  // not positive: the default interval
    _status = 503;
    Boot(_server.Url("/check"));
    ASSERT_TRUE(StepUntil(*world, [] { return Popup().IsShown(); }));
    // 1450 frames are 29 s, just short of the interval; the next 100 bring it to 31 s.
    Steps(50 * 29, 0.02f);
    EXPECT_EQ(_server.Arrived(), 1);
    Steps(50 * 2, 0.02f);
    ASSERT_TRUE(StepUntil(*world, [this] { return _server.Arrived() == 2; }));
    Steps(5);
    EXPECT_TRUE(Popup().IsShown());
    EXPECT_EQ(PopupEvents(), std::vector<std::string>{"NoInternetPopupShown"});
}

TEST_F(NoInternetPopupTest, APeerThatIsDownCountsAsOffline) {
    Enable();
    // The request gets no HTTP status at all, unlike the 5xx answers of the other tests.
    Boot("http://127.0.0.1:1/check");
    ASSERT_TRUE(StepUntil(*world, [] { return Popup().IsShown(); }));
    EXPECT_FALSE(Popup().HasInternetConnection);
}

TEST_F(NoInternetPopupTest, BackOnlineTheRetryHidesItAndSaysItWasPressed) {
    Enable();
    _status = 503;
    Boot(_server.Url("/check"));
    ASSERT_TRUE(StepUntil(*world, [] { return Popup().IsShown(); }));
    _status = 204;
    world->FindObjectOfType<engine::Button>()->onClick.Raise();
    ASSERT_TRUE(StepUntil(*world, [] { return !Popup().IsShown(); }));
    EXPECT_TRUE(Popup().HasInternetConnection);
    // The True in the second event says that the retry button was pressed.
    EXPECT_EQ(PopupEvents(),
              (std::vector<std::string>{"NoInternetPopupShown", "NoInternetPopupHidden:True"}));
}

TEST_F(NoInternetPopupTest, ASlowPeerKeepsOneCheckInFlight) {
    Enable();
    _slow = true;
    Boot(_server.Url("/check"));
    Steps(2);
    for (int i = 0; i < 5; ++i) {
        // Pressed while the first answer is still held back, so each press must be ignored.
        Popup().CheckConnectionManually();
        Steps(1);
    }
    // The held answer comes within 400 ms; the presses meanwhile sent nothing more.
    const auto answered = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    // Keeps frames running for 700 ms of real time, so that the held answer can arrive and be
    // handled.
    StepUntil(*world, [&] { return std::chrono::steady_clock::now() > answered; });
    EXPECT_EQ(_server.Arrived(), 1);
    EXPECT_TRUE(Popup().HasInternetConnection);
    EXPECT_FALSE(Popup().IsShown());
}

}  // namespace
}  // namespace Lumeno::Testing
