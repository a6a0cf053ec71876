#include "platform/storage/PreferenceDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "tests/platform/storage/TempDirectory.h"

namespace engine {
namespace {

std::string PragmaValue(sqlite3* db, const std::string& pragma) {
    StatementHandle query = PrepareStatement(db, "PRAGMA " + pragma);
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return "failed";
    return ColumnText(query.get(), 0);
}

// A fresh file is made without syncs; the connection handed out must still commit every value
// at NORMAL (1) in WAL, like one opened on an existing store.
TEST(PreferenceDatabaseTest, FreshAndExistingStoresBothCommitAtNormalInWal) {
    const testing::TempDirectory dir;
    const std::string file = (dir / "prefs.sqlite").string();
    for (const char* open : {"fresh", "existing"}) {
        OpenedDatabase opened = OpenPreferenceDatabase(file);
        ASSERT_EQ(opened.status, DatabaseStatus::Ready) << open << ": " << opened.problem;
        EXPECT_EQ(PragmaValue(opened.db.get(), "synchronous"), "1") << open;
        EXPECT_EQ(PragmaValue(opened.db.get(), "journal_mode"), "wal") << open;
        EXPECT_EQ(PragmaValue(opened.db.get(), "user_version"), "1") << open;
    }
}

}  // namespace
}  // namespace engine
