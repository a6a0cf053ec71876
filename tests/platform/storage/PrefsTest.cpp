/*
 * Checks that the static Prefs functions pass their calls to the store last given to Use, and act
 * as an empty store when there is none. That pointer is shared by the whole process, so the
 * fixture detaches it after each test. The log catcher shows how often a missing store is
 * reported.
 */
#include <gtest/gtest.h>

#include "platform/storage/Prefs.h"
#include "tests/platform/engine/TestSupport.h"
#include "tests/platform/storage/TempDirectory.h"

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    void TearDown() override { Prefs::Use(nullptr); }

    testing::TempDirectory dir;
    testing::LogCatcher log;
};

TEST_F(PrefsTest, WithoutAStoreActsEmptyAndLogsOncePerUse) {
    // Called although no store is set, because each Use starts a new once-only report.
    Prefs::Use(nullptr);
    Prefs::SetInt("level", 3);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("scene", "Attic");
    EXPECT_EQ(Prefs::GetInt("level", 1), 1);
    EXPECT_EQ(Prefs::GetFloat("volume", 1.0f), 1.0f);
    EXPECT_EQ(Prefs::GetString("scene", "Boot"), "Boot");
    EXPECT_FALSE(Prefs::HasKey("level"));
    Prefs::DeleteKey("level");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::Save());
    // The ten calls since Use share one error; the second Use below allows one more.
    EXPECT_EQ(log.Errors().size(), 1u);

    Prefs::Use(nullptr);
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(PrefsTest, ActsOnTheStoreInUse) {
    auto store = PreferenceStore::Open(dir / "prefs.sqlite");
    // Prefs gets a raw pointer, and the test keeps ownership of the store.
    Prefs::Use(store.get());
    EXPECT_EQ(Prefs::Current(), store.get());

    Prefs::SetInt("level", 3);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("scene", "Attic");
    EXPECT_EQ(store->GetInt("level"), 3);
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(store->GetString("scene"), "Attic");

    // The other direction: a value written straight to the store shows through Prefs, so it keeps
    // no separate copy.
    store->SetInt("coins", 7);
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("scene"), "Attic");
    // "scene" holds a string, so the type rule of the store applies here too and the default comes
    // back.
    EXPECT_EQ(Prefs::GetInt("scene", -1), -1);
    EXPECT_TRUE(Prefs::HasKey("coins"));

    Prefs::DeleteKey("coins");
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_TRUE(store->HasKey("level"));
    Prefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("level"));
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace engine
