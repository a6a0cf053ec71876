/*
 * Runs PreferenceStore against real SQLite files in temporary directories. The usual pattern is to
 * write through one store, then open another on the same path and read back what reached the disk,
 * while a log catcher counts the messages. Other tests plant damaged bytes, hold the write lock
 * from a second connection, kill a writing process or take away write permission before they open
 * or use the store. Closing a store matters in many of them, because it decides whether the
 * write-ahead log has been merged into the main file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/PreferenceStore.h"
#include "tests/platform/engine/TestSupport.h"
#include "tests/platform/storage/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogCatcher;
using testing::TempDirectory;

// A file that cannot be opened reads as an empty string, so callers that need content must check
// for it.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool EndsWith(const std::string& text, std::string_view end) {
    // The size test comes first: without it the subtraction would wrap around for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Main files only: "<name>.damaged-<stamp>[-n]", without the journal files moved with them.
std::vector<fs::path> DamagedCopies(const fs::path& file) {
    // Directory order is unspecified, so callers rely on the number of copies or compare their
    // contents, not on which comes first.
    std::vector<fs::path> copies;
    const std::string prefix = file.filename().string() + ".damaged-";
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !EndsWith(name, "-wal") && !EndsWith(name, "-shm"))
            copies.push_back(entry.path());
    }
    return copies;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Every call makes a new store on the same path; several may be open at once, and a result
    // that is not kept closes at the end of its statement.
    std::unique_ptr<PreferenceStore> OpenStore() { return PreferenceStore::Open(file); }

    TempDirectory dir;
    // Initialised from dir, which must therefore stay declared above it.
    fs::path file = dir / "prefs.sqlite";
    LogCatcher log;
};

TEST_F(PreferenceStoreTest, ValuesOfEachTypeSurviveReopening) {
    const std::vector<int> ints = {0, 1, -1, INT_MIN, INT_MAX};
    // Edge values of the format: negative zero, the smallest subnormal, the largest finite value,
    // both infinities and NaN.
    const std::vector<float> floats = {0.25f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    // The explicit length 10 keeps the embedded NUL and the text after it; built from the bare
    // literal, the string would stop after "nul". The others cover empty, multi-byte UTF-8 and
    // long text.
    const std::vector<std::string> strings = {"", "plain", "\xC3\xBC mlaut \xE2\x9C\x93",
                                              std::string("nul\0inside", 10), std::string(100000, 'x')};
    {
        // The block closes this store before the next one opens, so the reads below come from the
        // file and not from this object.
        auto store = OpenStore();
        ASSERT_FALSE(store->IsInMemory());
        for (size_t i = 0; i < ints.size(); ++i) store->SetInt("int" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i) store->SetFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < strings.size(); ++i)
            store->SetString("string" + std::to_string(i), strings[i]);
    }
    auto store = OpenStore();
    // The default 42 is not among the stored values, so a lost entry cannot pass as a match.
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->GetInt("int" + std::to_string(i), 42), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        const float read = store->GetFloat("float" + std::to_string(i), 42.0f);
        // NaN is unequal to itself, so only its being NaN is checked. The rest are compared by
        // bits, because -0.0f == 0.0f would hide a lost sign.
        if (std::isnan(floats[i]))
            EXPECT_TRUE(std::isnan(read)) << "float" << i;
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i]))
                << "float" << i;
    }
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(store->GetString("string" + std::to_string(i), "default"), strings[i]) << "string" << i;
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
    auto store = OpenStore();
    store->SetInt("int", 3);
    store->SetFloat("float", 3.0f);
    store->SetString("string", "42");

    // The stored values 3, 3.0f and "42" would all convert easily, so a getter that converted
    // would return 3 or 42 here instead of the default.
    EXPECT_EQ(store->GetFloat("int", 7.5f), 7.5f);
    EXPECT_EQ(store->GetString("int", "none"), "none");
    EXPECT_EQ(store->GetInt("float", 9), 9);
    EXPECT_EQ(store->GetString("float", "none"), "none");
    EXPECT_EQ(store->GetInt("string", 9), 9);
    EXPECT_EQ(store->GetFloat("string", 7.5f), 7.5f);
    EXPECT_EQ(store->GetInt("missing", 9), 9);
    EXPECT_EQ(store->GetFloat("missing", 7.5f), 7.5f);
    EXPECT_EQ(store->GetString("missing", "none"), "none");
    // A read of the wrong type must leave the entry in place.
    for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(store->HasKey(key)) << key;
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
    {
        auto store = OpenStore();
        store->SetInt("level", 5);
        store->SetString("level", "five");
        // A key holds one value of one type: once the string is set, the integer 5 is gone and the
        // default -1 comes back.
        EXPECT_EQ(store->GetInt("level", -1), -1);
        EXPECT_EQ(store->GetString("level"), "five");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetString("level"), "five");
    store->SetFloat("level", 2.5f);
    EXPECT_EQ(store->GetString("level", "none"), "none");
    EXPECT_EQ(store->GetFloat("level"), 2.5f);
}

TEST_F(PreferenceStoreTest, DeletingKeysLastsAcrossReopening) {
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("a"));
        store->SetInt("a", 1);
        store->SetFloat("b", 2.0f);
        store->SetString("c", "3");
        store->DeleteKey("b");
        // Deleting an absent key is allowed and logs no error, as the check at the end confirms.
        store->DeleteKey("never set");
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_TRUE(store->HasKey("c"));
    }
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetString("c"), "3");
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("c"));
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    // DeleteAll empties the store but leaves it usable for new values.
    store->SetInt("after", 1);
    EXPECT_EQ(store->GetInt("after"), 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PreferenceStoreTest, KeysAndValuesThatLookLikeSqlAreData) {
    // The value stored under a key is its index, so mixed-up keys show. If "a\0b" were cut at the
    // NUL it would overwrite "a", which would then read 10 instead of 8.
    const std::vector<std::string> keys = {
        "'", "\"", "'; DROP TABLE prefs; --", "x' OR '1'='1", "%", "_", "?1", "",
        "a", "a%", std::string("a\0b", 3)};
    const std::string hostile = "'); DELETE FROM prefs; --";
    {
        auto store = OpenStore();
        for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
        store->SetString("value", hostile);
        // Taken as a pattern, "%" would match every key; only the entry with exactly that name may
        // go.
        store->DeleteKey("%");
        // A default string_view has a null data pointer and length 0. It must still name the empty
        // key stored above, although SQLite binds a null text pointer as NULL.
        store->DeleteKey(std::string_view());
    }
    auto store = OpenStore();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "%" || keys[i].empty()) {
            EXPECT_FALSE(store->HasKey(keys[i])) << "key #" << i;
        } else {
            EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i)) << "key #" << i;
        }
    }
    EXPECT_EQ(store->GetString("value"), hostile);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PreferenceStoreTest, ChangesAreCommittedAtOnce) {
    auto writer = OpenStore();
    writer->SetInt("coins", 12);
    writer->SetString("scene", "Cellar");
    // Opened while the writer is still alive, so the values must be visible without a Save or a
    // close.
    auto reader = OpenStore();
    EXPECT_EQ(reader->GetInt("coins"), 12);
    EXPECT_EQ(reader->GetString("scene"), "Cellar");
    // The reader was opened before this deletion, so it has to see later commits and not just the
    // state at its opening.
    writer->DeleteKey("coins");
    EXPECT_FALSE(reader->HasKey("coins"));
}

TEST_F(PreferenceStoreTest, SaveMakesTheFileCompleteWithoutItsLog) {
    auto store = OpenStore();
    store->SetInt("coins", 12);
    // Copies the main file alone, without its "-wal" companion, and opens the copy as a store of
    // its own. A result of -1 means the value is not in the main file. The original store stays
    // open throughout, since closing the last connection would merge the log by itself.
    auto copyAndRead = [&](const char* name) {
        const fs::path copy = dir / name;
        fs::copy_file(file, copy);
        return PreferenceStore::Open(copy)->GetInt("coins", -1);
    };
    EXPECT_EQ(copyAndRead("before.sqlite"), -1) << "the value should still be in the write-ahead log";
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(copyAndRead("after.sqlite"), 12);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PreferenceStoreTest, EmptyFileBecomesANewStore) {
    // SQLite treats a zero-length file as an empty database, so this must not be taken for damage.
    WriteBytes(file, "");
    auto store = OpenStore();
    EXPECT_FALSE(store->IsInMemory());
    store->SetInt("a", 1);
    EXPECT_EQ(OpenStore()->GetInt("a"), 1);
    EXPECT_TRUE(DamagedCopies(file).empty());
    EXPECT_TRUE(log.Errors().empty());
}

// Damaged files: each maker writes the file's bytes and returns them.
using DamageMaker = std::string (*)(const TempDirectory& scratch);

std::string Garbage(const TempDirectory&) {
    std::string bytes;
    // A fixed pattern that starts 7, 138, 13 and so cannot be mistaken for the SQLite signature;
    // being repeatable, it gives the same bytes on each run.
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
    return bytes;
}

std::string CorruptHeader(const TempDirectory&) {
    // The valid 16-byte signature, its closing NUL included, followed by 4080 bytes of 0xFF. The
    // result is 4096 bytes that look like a database at first and fail on the header fields.
    std::string bytes("SQLite format 3\0", 16);
    bytes += std::string(4080, '\xFF');
    return bytes;
}

// A sound SQLite database without the prefs table, so it can be rejected only for its schema. It
// is closed before its bytes are read.
std::string ForeignSchema(const TempDirectory& scratch) {
    const fs::path other = scratch / "other.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(other.string().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadBytes(other);
}

std::string BrokenPages(const TempDirectory& scratch) {
    const fs::path other = scratch / "full.sqlite";
    {
        auto store = PreferenceStore::Open(other);
        // About 50,000 bytes of values, enough to fill well over three pages. Leaving the block
        // closes the store, which merges the log into the file read next.
        for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    std::string bytes = ReadBytes(other);
    const size_t pageSize = 4096;
    // Too short a file gives an empty result, which the test's ASSERT on the bytes turns into a
    // failure.
    if (bytes.size() < 3 * pageSize) return {};
    // Overwrites bytes 4096 to 12287, the second and third pages. The first page, with the header
    // and the schema table, stays intact, so the damage lies beyond what a look at the header can
    // find.
    for (size_t i = pageSize; i < 3 * pageSize; ++i) bytes[i] = static_cast<char>(i * 37);
    return bytes;
}

struct DamageCase {
    const char* name;
    DamageMaker make;
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class DamagedFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsKeptAsideAndAFreshStoreStarts) {
    // Separate from dir, so that files the makers create stay out of the folder under test.
    TempDirectory scratch;
    const std::string bytes = GetParam().make(scratch);
    ASSERT_FALSE(bytes.empty());
    WriteBytes(file, bytes);

    auto store = OpenStore();
    ASSERT_FALSE(store->IsInMemory());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(file.string()), std::string::npos) << log.Errors()[0];
    const auto copies = DamagedCopies(file);
    ASSERT_EQ(copies.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
    EXPECT_TRUE(ReadBytes(copies[0]) == bytes) << "the damaged copy differs from the file as it was";
    EXPECT_NE(log.Errors()[0].find(copies[0].string()), std::string::npos) << log.Errors()[0];

    // BrokenPages wrote a "key1"; the new store must not carry over anything from the damaged
    // file.
    EXPECT_FALSE(store->HasKey("key1"));
    store->SetInt("fresh", 1);
    // Closed before reopening. The error count stays at 1 afterwards, which shows that the
    // replacement file is accepted as a normal store.
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("fresh"), 1);
    EXPECT_EQ(log.Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest,
                         ::testing::Values(DamageCase{"Garbage", Garbage},
                                           DamageCase{"CorruptHeader", CorruptHeader},
                                           DamageCase{"ForeignSchema", ForeignSchema},
                                           DamageCase{"BrokenPages", BrokenPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, DamageTwiceKeepsBothCopies) {
    TempDirectory scratch;
    WriteBytes(file, Garbage(scratch));
    // The temporary store closes at the semicolon, so the file is no longer in use when the next
    // line overwrites it.
    OpenStore();
    WriteBytes(file, "second garbage, not a database either");
    OpenStore();
    const auto copies = DamagedCopies(file);
    ASSERT_EQ(copies.size(), 2u);
    // The two openings may come within moments of each other, so the copies need distinct names;
    // differing contents show that neither replaced the other.
    EXPECT_NE(ReadBytes(copies[0]), ReadBytes(copies[1]));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(PreferenceStoreTest, JournalOfADamagedFileMovesWithIt) {
    TempDirectory scratch;
    WriteBytes(file, Garbage(scratch));
    fs::path journal = file;
    // SQLite finds the log by adding "-wal" to the database name, and += appends without a path
    // separator. A stale log left behind would sit beside the new store under the name it uses for
    // its own.
    journal += "-wal";
    WriteBytes(journal, "stale log");

    auto store = OpenStore();
    const auto copies = DamagedCopies(file);
    ASSERT_EQ(copies.size(), 1u);
    fs::path movedJournal = copies[0];
    movedJournal += "-wal";
    EXPECT_EQ(ReadBytes(movedJournal), "stale log");
    store->SetInt("fresh", 1);
    EXPECT_EQ(store->GetInt("fresh"), 1);
}

TEST_F(PreferenceStoreTest, UnusablePathsFallBackToMemory) {
    // One path lies in a folder that does not exist, the other is itself a directory. Both must
    // yield a working store in memory and one error naming the path.
    for (const fs::path& path : {dir / "missing-folder" / "prefs.sqlite", dir.path()}) {
        const size_t before = log.Errors().size();
        auto store = PreferenceStore::Open(path);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->IsInMemory()) << path;
        ASSERT_EQ(log.Errors().size(), before + 1) << path;
        EXPECT_NE(log.Errors().back().find(path.string()), std::string::npos) << log.Errors().back();
        store->SetString("scene", "Attic");
        EXPECT_EQ(store->GetString("scene"), "Attic");
        // Save succeeds on a store in memory and adds no further error.
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(log.Errors().size(), before + 1) << path;
    }
    // The fallback must leave the disk alone: the directory is not moved aside as a damaged file,
    // and the missing folder is not created.
    EXPECT_TRUE(fs::is_directory(dir.path()));
    EXPECT_FALSE(fs::exists(dir / "missing-folder"));
}

TEST_F(PreferenceStoreTest, AValueTooLongToBeSavedDataIsNotHandedOut) {
    OpenStore()->SetString("scene", "Attic");
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.string().c_str(), &db);
        // Plain SQLite writes the 9 MiB value, since the store refuses one of that size itself.
        // The concatenation with '' turns the blob into text, so the type matches a string entry
        // and only the length is out of bounds.
        sqlite3_exec(db, "UPDATE prefs SET value = zeroblob(9 * 1024 * 1024) || '' WHERE key = 'scene'",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_EQ(store->GetString("scene", "none"), "none");
    store->SetString("scene", "Cellar");
    EXPECT_EQ(OpenStore()->GetString("scene"), "Cellar") << "the key can be written anew";

    // 9 << 20 is 9,437,184 bytes. The refused write leaves the earlier "Cellar" in place, and the
    // single error is the total for the whole test.
    store->SetString("scene", std::string(9 << 20, 'x'));
    EXPECT_EQ(log.Errors().size(), 1u) << "a value too long to keep is refused";
    store->SetInt("level", 2);
    EXPECT_EQ(store->saving(), PreferenceStore::Saving::Saved) << "and does not hold up what follows";
    auto next = OpenStore();
    EXPECT_EQ(next->GetString("scene"), "Cellar");
    EXPECT_EQ(next->GetInt("level"), 2);
}

// Another program holding the file's write lock, as a second game or a backup tool would.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& file) {
        sqlite3_open(file.string().c_str(), &_db);
        // IMMEDIATE takes the write lock at once, without waiting for a first write.
        sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    // Closing the connection rolls back an open transaction, so the lock is freed even when
    // Release was not called.
    ~OtherProgram() { sqlite3_close(_db); }
    void Release() { sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* _db = nullptr;
};

TEST_F(PreferenceStoreTest, ABusyFileLosesNothingAndNoWriteWaitsForIt) {
    auto store = OpenStore();
    store->SetInt("level", 3);
    store->SetString("scene", "Cellar");
    store->SetInt("coins", 5);
    OtherProgram other(file);

    const auto before = std::chrono::steady_clock::now();
    // Under the lock come a changed integer, a changed string, a deletion and a new key, so each
    // kind of waiting change is read back below.
    store->SetInt("level", 4);
    store->SetString("scene", "Attic");
    store->DeleteKey("coins");
    store->SetFloat("volume", 0.5f);
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_LT(took, std::chrono::milliseconds(100)) << "a write waited for the lock";
    EXPECT_EQ(store->saving(), PreferenceStore::Saving::Waiting);
    EXPECT_EQ(store->GetInt("level"), 4) << "the run reads its own changes";
    EXPECT_EQ(store->GetString("scene"), "Attic");
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    // Waiting values keep the type rule: "level" waits as an integer, so reading it as a string
    // gives the default.
    EXPECT_EQ(store->GetString("level", "other kind"), "other kind");
    // A retry while the lock is held fails quietly: the changes stay waiting, and the warning
    // count at the end is still 1.
    store->RetryPending();
    EXPECT_EQ(store->saving(), PreferenceStore::Saving::Waiting);

    other.Release();
    store->RetryPending();
    EXPECT_EQ(store->saving(), PreferenceStore::Saving::Saved);
    auto next = PreferenceStore::Open(dir / "prefs.sqlite");
    EXPECT_EQ(next->GetInt("level"), 4);
    EXPECT_EQ(next->GetString("scene"), "Attic");
    EXPECT_FALSE(next->HasKey("coins"));
    EXPECT_EQ(next->GetFloat("volume"), 0.5f);

    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one message that it waits";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PreferenceStoreTest, ADeleteAllThatMeetsABusyFileWaitsWithTheChangesAfterIt) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    {
        OtherProgram other(file);
        store->DeleteAll();
        // Order matters here. The waiting DeleteAll has to be applied before this write; the other
        // way round, the new "b" would be wiped, and without the DeleteAll "a" would survive.
        store->SetInt("b", 3);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 3);
    }
    EXPECT_TRUE(store->Save()) << "the end of the run writes what waits";
    auto next = OpenStore();
    EXPECT_FALSE(next->HasKey("a"));
    EXPECT_EQ(next->GetInt("b"), 3);
}

// A first run killed at any moment, from the store's creation to its commits: the next open finds
// a store, not a damaged file, holding every value whose commit had returned. Each round kills a
// little later, so the kills fall across the creation and the first hundreds of commits.
TEST_F(PreferenceStoreTest, AKillAtAnyMomentOfAFirstRunKeepsEveryCommittedValue) {
    for (int round = 0; round < 60; ++round) {
        const TempDirectory killed;
        const fs::path killedFile = killed / "prefs.sqlite";
        int committed[2];
        // The child reports each count through the pipe only after SetInt has returned, so the
        // last number read is a value the store had promised to keep.
        ASSERT_EQ(pipe(committed), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(committed[0]);
            // Opened after the fork, because an SQLite connection must not be carried across one.
            auto store = PreferenceStore::Open(killedFile);
            for (int count = 1; count < 1000000; ++count) {
                store->SetInt("count", count);
                if (write(committed[1], &count, sizeof count) != sizeof count) std::_Exit(1);
            }
            // _Exit ends the child without running destructors or the rest of the test program.
            std::_Exit(0);
        }
        // The parent's copy of the write end must be closed, or the read loop below would never
        // see the end of the pipe.
        close(committed[1]);
        // Delays run from 0 in round 0 to 5900 microseconds in round 59.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 100));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child ensures that it is gone, with its file locks, before the store is
        // opened again.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        int reported = 0;
        for (int count = 0; read(committed[0], &count, sizeof count) == sizeof count;) reported = count;
        close(committed[0]);

        auto store = PreferenceStore::Open(killedFile);
        ASSERT_FALSE(store->IsInMemory()) << "round " << round;
        EXPECT_TRUE(DamagedCopies(killedFile).empty()) << "round " << round;
        // Not an equality: a kill between the commit and the pipe write leaves, say, 42 in the
        // store with 41 reported. Only a smaller stored value means a loss.
        EXPECT_GE(store->GetInt("count"), reported) << "round " << round;
    }
    EXPECT_TRUE(log.Errors().empty());
}

// Run by a user who may not write the file (the tests may run as root, who may write anything).
TEST_F(PreferenceStoreTest, AReadOnlyFileIsReadKeepsTheRunsChangesInMemoryAndSaysSoOnce) {
    {
        auto store = OpenStore();
        store->SetInt("level", 3);
        ASSERT_TRUE(store->Save());
    }
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    // mkdtemp makes the folder accessible to its owner only. The other user must be able to enter
    // it, and SQLite may need to create its companion files there.
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    // The block runs in a child process, so dropping root there does not affect the other tests.
    // Failed expectations in it would not reach the parent, so each check has its own exit code,
    // 10 to 15, that tells which one failed.
    EXPECT_EXIT(
        {
            if (getuid() == 0 && setuid(65534) != 0) std::_Exit(10);
            LogCatcher childLog;
            auto store = OpenStore();
            if (!store || store->IsInMemory()) std::_Exit(11);
            if (store->GetInt("level") != 3) std::_Exit(12);
            store->SetInt("level", 4);
            store->SetString("scene", "Attic");
            if (store->GetInt("level") != 4 || store->GetString("scene") != "Attic") std::_Exit(13);
            if (store->saving() != PreferenceStore::Saving::Off) std::_Exit(14);
            if (childLog.Count(LogLevel::Warning) != 1 || !childLog.Errors().empty()) std::_Exit(15);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    // The child's 4 stayed in its memory, so the file still gives 3.
    EXPECT_EQ(OpenStore()->GetInt("level"), 3) << "the file is as it was";
}

}  // namespace
}  // namespace engine
