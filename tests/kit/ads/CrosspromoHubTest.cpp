/*
 * Tests the cross-promotion hub with and without a provider. Requests go through the facade to a
 * provider that writes them down, and completions are reported to the manager, which passes them
 * to the provider and to the facade's subscribers. Setting up is split in two, so a test can act
 * either before or after the modules' first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ads/LNCrosspromo.h"
#include "kit/ads/LNCrosspromoManager.h"
#include "kit/core/LNMain.h"
#include "platform/storage/Prefs.h"
#include "tests/kit/ads/HubTestProviders.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Crosspromo::LNCrosspromo;
using Crosspromo::LNCrosspromoManager;

class CrosspromoHubTest : public KitTest {
protected:
    // Leaves the modules created but not yet stepped, the state that the test of an early Play
    // needs.
    void Instantiate(bool withProvider) {
        ModuleScene scene;
        scene.Add("LNCrosspromoManager");
        if (withProvider) scene.Add<TestCrosspromoProvider>();
        scene.Instantiate(*world);
    }
    void Boot(bool withProvider) {
        Instantiate(withProvider);
        Steps(1);
    }
    static TestCrosspromoProvider& Provider() { return TestCrosspromoProvider::Instance(); }
};

TEST_F(CrosspromoHubTest, WithoutProviderTheManagerCompletesAndRequestsDoNothing) {
    Boot(false);
    EXPECT_EQ(LNCrosspromoManager::Instance().State(), Core::ModuleState::Succeeded);
    LNCrosspromo::Play();
    LNCrosspromo::Close();
    // With no provider in the scene nobody subscribes, so the two calls above had no listener to
    // reach.
    EXPECT_FALSE(LNCrosspromo::Callbacks().OnPlay.HasSubscribers());
    EXPECT_FALSE(LNCrosspromo::Callbacks().OnCompleted.HasSubscribers());
}

TEST_F(CrosspromoHubTest, APromotionRunsFromPlayToItsCompletion) {
    Boot(true);
    EXPECT_EQ(Provider().State(), Core::ModuleState::Succeeded);
    std::vector<bool> completions;
    LNCrosspromo::Callbacks().OnCompleted.Subscribe([&](bool success) { completions.push_back(success); });

    LNCrosspromo::Play();
    // The test plays the part of the promotion itself and reports its end to the manager, first as
    // watched and later as broken off.
    LNCrosspromoManager::Instance().Completed(true);
    LNCrosspromo::Play();
    LNCrosspromo::Close();
    LNCrosspromoManager::Instance().Completed(false);
    EXPECT_EQ(Provider().calls,
              (std::vector<std::string>{"play", "completed 1", "play", "close", "completed 0"}));
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "watched to its end"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "did not run to its end"));
}

TEST_F(CrosspromoHubTest, PlayBeforeConsentHasCompletedStillReachesTheProvider) {
    Instantiate(true);
    // Confirms that the manager is still unfinished; otherwise the Play below would not test the
    // early case.
    EXPECT_NE(LNCrosspromoManager::Instance().State(), Core::ModuleState::Succeeded);
    LNCrosspromo::Play();
    EXPECT_EQ(Provider().calls, std::vector<std::string>{"play"});
}

TEST_F(CrosspromoHubTest, WithNoAdsTheProviderDoesNotStartAndRequestsReachNobody) {
    // The preference is written before Boot, because the provider's state is settled during the
    // start.
    engine::Prefs::SetInt(Core::LNMain::PREF_NO_ADS, 1);
    Boot(true);
    EXPECT_EQ(Provider().State(), Core::ModuleState::Cleared);
    // The manager completes even though its provider was cleared, so nothing that waits for it is
    // held up.
    EXPECT_EQ(LNCrosspromoManager::Instance().State(), Core::ModuleState::Succeeded);
    LNCrosspromo::Play();
    EXPECT_TRUE(Provider().calls.empty());
}

}  // namespace
}  // namespace Lumeno::Testing
