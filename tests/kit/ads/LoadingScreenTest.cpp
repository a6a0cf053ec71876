/*
 * Runs the loading screen in a small scene and checks what closes it, how its bar fills and what
 * closing does. The kit's start, a displayed app-open ad or the time limit can close it, and
 * closing either hides the panel or loads the next scene. Boot instantiates the modules first and
 * then the screen with its bar, and the small helpers look these objects up afresh on each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/ads/LNLoadingScreen.h"
#include "kit/core/LNMain.h"
#include "tests/kit/ads/AdsTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::LNLoadingScreen;

class LoadingScreenTest : public KitTest {
protected:
    // The root and remote configuration always; mediation's manager only where a case asks for it.
    void Boot(engine::Json fields, bool withMediation = false) {
        // 501 is the id of the "Bar" object built below, which ties the screen's field to that
        // image.
        fields["ProgressBar"] = 501;
        ModuleScene scene;
        if (withMediation) scene.Add("LNMediationManager");
        scene.Instantiate(*world);
        engine::testing::SceneBuilder()
            .Object(500, "Loading")
            .With("LNLoadingScreen", std::move(fields))
            .Object(501, "Bar")
            .With("Image", {{"fillAmount", 0}})
            .Instantiate(*world);
    }
    // The tests also ask for the screen after it has closed, so the lookup has to find it on an
    // inactive object.
    static LNLoadingScreen& Screen() {
        return *engine::Engine::Current().FindObjectOfType<LNLoadingScreen>(true);
    }
    static float Fill() {
        return engine::Engine::Current().FindObject("Bar")->GetComponent<engine::Image>()->fillAmount();
    }
    static bool Shown() { return Screen().gameObject().activeSelf(); }
};

TEST_F(LoadingScreenTest, ClosesWhenTheKitHasStarted) {
    Boot({{"ActionWhenLoaded", "ClosePanel"}, {"ProgressMode", "LoadWithInit"}});
    EXPECT_TRUE(Shown());
    Steps(30);
    EXPECT_TRUE(Core::LNMain::Instance().IsInitialized());
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Screen().IsClosed());
}

TEST_F(LoadingScreenTest, ClosesWhenTheAppOpenAdIsDisplayed) {
    Boot({{"ActionWhenLoaded", "ClosePanel"}, {"ProgressMode", "LoadWithTime"}}, true);
    Steps(3);
    EXPECT_TRUE(Shown());
    LNMediation::Callbacks().OnAppOpenDisplayed.Raise(MediationAdInfo());
    // No step is run after the raise: the screen closes while the event is being delivered.
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingScreenTest, ByTimeTheBarFillsAndTheTimeoutClosesAfter51Waits) {
    Boot({{"ActionWhenLoaded", "ClosePanel"}, {"ProgressMode", "LoadWithTime"}, {"MaxLoadingTime", 10}});
    // A frame of zero length comes first, so the time counted below starts from nothing.
    Steps(1, 0.0f);
    // Fifty waits of 0.2 s make up the 10 s limit. The bar is full by then but the panel still
    // stands, and the 51st wait closes it.
    for (int wait = 1; wait <= 50; ++wait) Steps(1, 0.2f);
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(Fill(), 1.0f, 0.001f);
    Steps(1, 0.2f);
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingScreenTest, ByInitTheBarIsFullWithNoModuleToWaitFor) {
    Boot({{"ActionWhenLoaded", "ClosePanel"}, {"ProgressMode", "LoadWithInit"}, {"MaxLoadingTime", 100}});
    Screen().UpdateProgress();
    EXPECT_EQ(Fill(), 0.0f);  // remote configuration is still to start
    // A total of zero modules must read as a full bar, not as an empty or undefined one.
    Core::LNMain::Instance().TotalModules = 0.0f;
    Screen().UpdateProgress();
    EXPECT_EQ(Fill(), 1.0f);
}

TEST_F(LoadingScreenTest, LoadsTheNextSceneOnceWhateverCloses) {
    world->SetBuildList({"", "Next"});
    Boot({{"ActionWhenLoaded", "LoadNextScene"}, {"ProgressMode", "LoadWithInit"}, {"MaxLoadingTime", 0.1}},
         true);
    int loads = 0;
    // Success and failure of the load are both counted, so the attempt is noticed whichever way it
    // ends.
    world->OnSceneLoadFailed([&](const std::string& scene, const std::string&) { loads += scene == "Next"; });
    world->OnSceneLoaded([&](const std::string& scene) { loads += scene == "Next"; });
    Steps(1);
    // The displayed ad, the 0.1 s limit and the kit's own start can each close the screen during
    // this test, yet the scene is loaded once.
    LNMediation::Callbacks().OnAppOpenDisplayed.Raise(MediationAdInfo());
    Steps(30);
    EXPECT_EQ(loads, 1);
}

TEST_F(LoadingScreenTest, PastTheLastSceneNothingIsLoadedAndAnErrorIsLogged) {
    Boot({{"ActionWhenLoaded", "LoadNextScene"}, {"ProgressMode", "LoadWithTime"}, {"MaxLoadingTime", 0.1}});
    // The list is cut down to a single entry, so there is no scene after it. The screen still
    // counts as closed.
    world->SetBuildList({""});
    Steps(30);
    EXPECT_TRUE(Screen().IsClosed());
    EXPECT_FALSE(world->SceneLoadPending());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no next scene"));
}

}  // namespace
}  // namespace Lumeno::Testing
