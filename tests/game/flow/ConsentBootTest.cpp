/*
 * Boots the real scene against a private copy of the content, answers the consent window through
 * recorded UI input and checks what is saved and what is sent. The constructor prepares the copy
 * and then makes it the content root, so the kit finds the loopback server's addresses when the
 * scene loads. The server answers the location lookup and keeps the tracking requests that Tracked
 * searches. The destructor puts the previous content root back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/core/JsonText.h"
#include "kit/services/LNAuthorizationTracking.h"
#include "kit/services/LNGDPRManager.h"
#include "platform/device/Device.h"
#include "platform/engine/Content.h"
#include "platform/engine/Resources.h"
#include "platform/storage/Prefs.h"
#include "tests/game/flow/LevelFlowFixture.h"
#include "tests/kit/support/KitLoopback.h"
#include "tests/platform/storage/TempDirectory.h"

namespace game {
namespace {

using Lumeno::Consent::LNGDPRManager;

// The real boot scene, its kit pointed at a loopback server that places the
// device inside the consent area and takes the tracking requests.
class ConsentBootTest : public testing::LevelFlowFixture {
protected:
    ConsentBootTest() {
        engine::Device::UseSettings({});  // online
        server.AnswerLocation(200, R"({"country_code":"DE","region_code":"BE"})");
        // Settings and template are edited in this copy, so the shared content stays as it was.
        std::filesystem::copy(engine::Content::Root(), content.path(),
                              std::filesystem::copy_options::recursive);
        WriteSettings("LNCustomGDPRSettings",
                      {{"version", "1.0.0"},
                       {"GeolocationUrl", server.Url(Lumeno::Testing::KitLoopback::kGeolocationPath)}});
        WriteSettings("LNAPISettings", {{"version", "1.0.0"}, {"TrackingHost", server.Base()}});
        CheckConnectionAt(server.Url("/connection"));
        _previousContent = engine::Content::Root();
        engine::Content::SetRoot(content.path());
        // Resources cached from the earlier root could otherwise be served in place of the
        // rewritten settings.
        engine::Resources::ClearCache();
    }
    ~ConsentBootTest() override {
        // The destructor body runs before the members are destroyed, so the content root no longer
        // points into the temporary directory when that goes away.
        engine::Content::SetRoot(_previousContent);
        engine::Resources::ClearCache();
    }

    void WriteSettings(const std::string& name, const engine::Json& json) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the kit reads it.
        std::ofstream(content.path() / "Resources" / "Lumeno" / (name + ".json")) << json.dump(2);
    }
    // The no-internet pop-up asks the loopback server rather than the internet.
    void CheckConnectionAt(const std::string& address) {
        const auto path = content.path() / "Templates" / "LNNoInternetPopup.json";
        engine::Json popup = engine::Json::parse(std::ifstream(path));
        for (engine::Json& component : popup["objects"][0]["components"])
            if (component["type"] == "LNNoInternetPopup") component["fields"]["checkAddress"] = address;
        std::ofstream(path) << popup.dump(2);
    }
    // Looks at the first metric of each request; a body that does not parse is passed over.
    bool Tracked(const std::string& evt) {
        for (const auto& r : server.Tracked()) {
            std::string error;
            auto body = Lumeno::Core::JsonText::Parse(r.body, error);
            if (body && (*body)["metrics"][0]["evt"] == evt) return true;
        }
        return false;
    }

    Lumeno::Testing::KitLoopback server;
    engine::testing::TempDirectory content;

private:
    std::filesystem::path _previousContent;
};

TEST_F(ConsentBootTest, TheConsentWindowIsAnsweredInTheUiAndItsAnswerIsSavedAndTracked) {
    engine.LoadScene("Boot");
    ASSERT_TRUE(
        Lumeno::Testing::StepUntil(engine, [&] { return engine.FindObject("GdprConfirm") != nullptr; }));
    EXPECT_FALSE(engine::Prefs::HasKey(LNGDPRManager::PREF_ANSWERED)) << "nothing is saved before the answer";
    EXPECT_FALSE(Tracked("Init")) << "analytics waits for the consent";

    // The analytics toggle goes off at 0 s and on again at 0.1 s, so the 1 saved after the confirm
    // at 0.2 s reflects its last state.
    Record(R"({"time": 0, "action": "toggle", "target": "GdprAnalytics", "isOn": false},
              {"time": 0.1, "action": "toggle", "target": "GdprAnalytics", "isOn": true},
              {"time": 0.2, "action": "button", "target": "GdprConfirm"})");
    ASSERT_TRUE(Lumeno::Testing::StepUntil(
        engine, [&] { return engine::Prefs::HasKey(LNGDPRManager::PREF_ANSWERED); }));
    EXPECT_EQ(engine::Prefs::GetInt(LNGDPRManager::PREF_ANSWERED), 1);
    EXPECT_EQ(engine::Prefs::GetInt(LNGDPRManager::PREF_CONSENT), 1);
    EXPECT_EQ(engine::Prefs::GetInt(LNGDPRManager::PREF_ANALYTICS), 1);
    EXPECT_EQ(engine.FindObject("GdprConfirm"), nullptr) << "the window is closed";

    // Requests can reach the server some time after the answer is saved, so the test steps until
    // both have arrived instead of checking at once.
    ASSERT_TRUE(
        Lumeno::Testing::StepUntil(engine, [&] { return Tracked("GdprConsent") && Tracked("Launch"); }));
    EXPECT_TRUE(Tracked("Init"));
}

}  // namespace
}  // namespace game
