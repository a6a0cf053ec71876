/*
 * Checks how the settings assets are read through their settings() accessors, with the kit's
 * fixtures, the shipped content and damaged variants. UseContent switches the content folder, and
 * the next access reads from there. A missing or malformed asset yields default values and one
 * logged error, however often it is read. Access from two threads gives the same object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "kit/core/LNDebugSettings.h"
#include "kit/core/LNMainSettings.h"
#include "kit/services/LNRemoteConfigSettings.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::LNDebugSettings;
using Core::LNMainSettings;

class SettingsTest : public KitTest {};

TEST_F(SettingsTest, AssetsLoadFromTheKitFolderOfTheResources) {
    EXPECT_EQ(LNMainSettings::settings().Version(), "2.4.1");
    EXPECT_EQ(LNMainSettings::settings().GameName, "Kit Test");
    EXPECT_EQ(LNDebugSettings::settings().RemoteConfig, (engine::Color{0.2f, 0.4f, 0.8f, 1.0f}));
    EXPECT_EQ(LNDebugSettings::settings().Analytics, LNDebugSettings::DEFAULT_COLOR);
    EXPECT_EQ(RemoteConfig::LNRemoteConfigSettings::settings().CustomDefaultValues.size(), 4u);
}

TEST_F(SettingsTest, ShippedAssetsLoadWithoutErrors) {
    UseContent(DREADHOUSE_CONTENT_DIR);
    EXPECT_FALSE(LNMainSettings::settings().Version().empty());
    // The shipped token key has to be exactly 16 characters long.
    EXPECT_EQ(LNMainSettings::settings().TokenKey.size(), 16u);
    EXPECT_TRUE(LNMainSettings::settings().ApiKey.empty());
    EXPECT_TRUE(LNDebugSettings::settings().logEnabled);
    EXPECT_EQ(LNDebugSettings::settings().RemoteConfig, LNDebugSettings::DEFAULT_COLOR);
    // The game ships with app-open ads on at every chance; the rest keep their registered defaults.
    const auto& custom = RemoteConfig::LNRemoteConfigSettings::settings().CustomDefaultValues;
    // An assertion rather than an expectation, since the lines below index the first entry.
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0].name, "AppOpenFrequency");
    EXPECT_EQ(custom[0].value, "1");
    // Checked last, once all three assets have been read, because an asset reports its errors when
    // it is accessed.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SettingsTest, MissingAssetReadsAsDefaultsWithOneError) {
    UseContent(KitFixtures() / "Variants" / "NoAssets");
    // Reads each asset repeatedly to show that a failed load is remembered and not reported again.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(LNDebugSettings::settings().logEnabled);
        EXPECT_EQ(LNDebugSettings::settings().Mediation, engine::Color::White());
        EXPECT_EQ(LNMainSettings::settings().Version(), "");
    }
    // One error for each of the two assets read, not one per access. The remote configuration
    // asset is not touched here and adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lumeno/Debug/LNDebugSettings"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lumeno/LNMainSettings"));
}

TEST_F(SettingsTest, FieldOfTheWrongTypeReadsAsDefaultsWithAnErrorNamingFileAndField) {
    UseContent(KitFixtures() / "Variants" / "BadFields");
    EXPECT_TRUE(LNDebugSettings::settings().logEnabled);
    EXPECT_EQ(LNMainSettings::settings().GameName, "");
    // A bad `value` inside an entry leaves the whole list empty.
    EXPECT_TRUE(RemoteConfig::LNRemoteConfigSettings::settings().CustomDefaultValues.empty());
    const struct {
        const char* file;
        const char* field;
    } errors[] = {{"LNDebugSettings.json", "logEnabled"},
                  {"LNMainSettings.json", "GameName"},
                  {"LNRemoteConfigSettings.json", "value"}};
    for (const auto& e : errors) {
        // File and field must appear in the same error line; finding them in two different lines
        // would not tell which file to correct.
        EXPECT_TRUE(std::ranges::any_of(log.lines,
                                        [&](const engine::LogLine& line) {
                                            return line.level == engine::LogLevel::Error &&
                                                   line.text.find(e.file) != std::string::npos &&
                                                   line.text.find(e.field) != std::string::npos;
                                        }))
            << e.file << " " << e.field;
    }
    // Exactly one error per asset, so the accesses above did not report anything twice.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(SettingsTest, TwoThreadsGetTheSameAsset) {
    // Each thread writes its own element and the array is read after both joins, so the test
    // itself has no data race.
    const LNMainSettings* seen[2] = {};
    std::thread a([&] { seen[0] = &LNMainSettings::settings(); });
    std::thread b([&] { seen[1] = &LNMainSettings::settings(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->Version(), "2.4.1");
}

}  // namespace
}  // namespace Lumeno::Testing
