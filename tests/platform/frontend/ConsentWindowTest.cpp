// The consent windows in a real window: the player's tap on a button, fed in
// as the window system sends it, answers the window.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "WindowTestSupport.h"
#include "kit/services/ConsentWindowTemplates.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNGDPRDisplayAbstract.h"
#include "platform/engine/GameObject.h"

namespace engine::frontend::testing {
namespace {

using Lumeno::Consent::GDPRStatus;

// Each test gets a fresh engine, shows one consent template in it and taps its buttons by object
// name. The window reports through OnValidated, and the handler stores the status in answer for
// the test to read.
class ConsentWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        world = std::make_unique<Engine>();
        Use(*world);
    }
    // The engine is destroyed here and not left to the member destructors. Those run in reverse
    // order and would end answer before the engine whose window holds a handler writing to it.
    void TearDown() override {
        world.reset();
        WindowTest::TearDown();
    }

    // The window of the template, shown, and what it hands over when it is answered.
    void Show(const char* templatePath) {
        // The host object gives the window a parent transform in this test's engine.
        GameObject& host = world->CreateObject("ConsentHost");
        window = Lumeno::Consent::InstantiateWindow(Prefab{templatePath}, host.transform());
        ASSERT_NE(window, nullptr);
        // Subscribed before the window is shown, so no answer can be missed.
        window->OnValidated().Subscribe([this](const GDPRStatus& status) { answer = status; });
        window->ShowGDPR();
        Frames(2);
    }

    std::unique_ptr<Engine> world;
    // Not owned here; Show sets it, and it is of no use once world is gone.
    Lumeno::Consent::LNGDPRDisplayAbstract* window = nullptr;
    // Empty until the window is answered, which keeps "no answer yet" apart from an answer that
    // refuses everything.
    std::optional<GDPRStatus> answer;
};

TEST_F(ConsentWindowTest, TappingTheAgreeButtonAnswersTheWindowWithFullConsent) {
    auto& consent = Lumeno::Consent::LNAuthorizationTracking::GdprStatus();
    // The status is shared state reached by reference. Clearing both flags first means that the
    // full consent seen below must come from the agree button.
    consent.analytics = false;
    consent.targetedAdvertising = false;
    Show("Templates/LNGdprDisplaySimpleWithSettings");
    ASSERT_TRUE(window->gameObject().activeInHierarchy());
    EXPECT_FALSE(answer.has_value());

    Tap(Find("GdprAgree"));
    ASSERT_TRUE(answer.has_value()) << "the tap reached the agree button";
    EXPECT_TRUE(answer->targetedAdvertising);
    EXPECT_TRUE(answer->analytics);
    EXPECT_TRUE(answer->aboveAgeLimit);
    EXPECT_FALSE(window->gameObject().activeInHierarchy()) << "the answered window closes";
}

TEST_F(ConsentWindowTest, TapsOnAToggleAndTheConfirmButtonAnswerTheSimpleWindow) {
    Show("Templates/LNGdprDisplaySimple");
    Tap(Find("GdprAnalytics"));
    EXPECT_FALSE(answer.has_value()) << "a toggle does not answer";
    Tap(Find("GdprConfirm"));
    ASSERT_TRUE(answer.has_value()) << "the tap reached the confirm button";
    // The toggle starts switched on, so one tap turns it off, and confirming hands over the
    // toggles as they then stand: analytics false, the others still true.
    EXPECT_FALSE(answer->analytics) << "the tapped toggle turned analytics off";
    EXPECT_TRUE(answer->targetedAdvertising);
    EXPECT_TRUE(answer->aboveAgeLimit);
}

}  // namespace
}  // namespace engine::frontend::testing
