// A run's start and end as the executable goes through them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/Boot.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "tests/platform/engine/TestSupport.h"
#include "tests/platform/storage/TempDirectory.h"

namespace app {
namespace {

// Saves its state when it goes, as the game's components do.
class SavesOnDestroy : public engine::Component {
public:
    void OnDestroy() override { engine::Prefs::SetInt("savedOnDestroy", 7); }
};

// One way for a session to end. It takes the optional rather than the session, so that a case can
// destroy the session as well as stop it.
struct EndCase {
    const char* name;
    std::function<void(std::optional<Session>&)> end;
};

// googletest finds this by argument-dependent lookup and shows the case's name instead of the
// struct's bytes.
void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class SessionEnd : public ::testing::TestWithParam<EndCase> {
protected:
    // Later tests in the process must not inherit a data folder that goes away with this fixture.
    void TearDown() override { engine::SetDataFolderOverride({}); }
    engine::testing::LogCatcher log;
    engine::testing::TempDirectory folder;
};

TEST_P(SessionEnd, SavesWhatComponentsWriteInOnDestroyAndClosesTheStoreAfterThem) {
    Options options;
    options.dataDir = folder.path().string();
    std::optional<Session> session{std::in_place};
    ASSERT_TRUE(session->Start(options));
    session->engine().Step(0.02f);  // the first scene is in
    session->engine().CreateObject("saver").AddComponent<SavesOnDestroy>();

    // The saver is still alive here, so its OnDestroy has to run during the end itself, while the
    // store still takes writes.
    GetParam().end(session);

    EXPECT_EQ(engine::Prefs::Current(), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // Opened afresh from the file, so the 7 must have reached the disk and not just the closed
    // store's memory.
    auto store = engine::PreferenceStore::Open(folder / engine::kPreferencesFileName);
    EXPECT_EQ(store->GetInt("savedOnDestroy"), 7);
}

INSTANTIATE_TEST_SUITE_P(Boot, SessionEnd,
                         ::testing::Values(EndCase{"Stopped", [](std::optional<Session>& s) { s->Stop(); }},
                                           EndCase{"DestroyedWithoutAStop",
                                                   [](std::optional<Session>& s) { s.reset(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
