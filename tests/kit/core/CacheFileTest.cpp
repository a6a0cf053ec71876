/*
 * Checks a typed cache that keeps one record as a JSON file in the data folder. Progress is the
 * sample record, converted by the functions that the nlohmann macro generates. Tests write through
 * one cache object and often read through a fresh one, so the value must have come from the file
 * and not from memory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "kit/core/CacheFile.h"
#include "kit/core/KitFiles.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {

struct Progress {
    int level = 0;
    std::string name;
    // Lets EXPECT_EQ compare a whole record, also against the optional that Read gives.
    bool operator==(const Progress&) const = default;
};
// Has to stand in the namespace of Progress, because the library finds the conversions by
// argument-dependent lookup. The generated reader throws on a missing key instead of keeping the
// member's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, level, name)

namespace {

using Core::CacheFile;

class CacheFileTest : public KitTest {};

TEST_F(CacheFileTest, LivesInsideThePersistentDataFolder) {
    CacheFile<Progress> cache("progress");
    EXPECT_EQ(cache.Path(), data.path() / "progress.json");
}

TEST_F(CacheFileTest, UpdateWritesWhatReadGivesBack) {
    CacheFile<Progress> cache("progress");
    ASSERT_TRUE(cache.Update({4, "cellar"}));
    EXPECT_EQ(CacheFile<Progress>("progress").Read(), (Progress{4, "cellar"}));
    EXPECT_EQ(CacheFile<Progress>("progress").Data(), (Progress{4, "cellar"}));
}

TEST_F(CacheFileTest, MissingOrUnreadableFileReadsAsNothing) {
    CacheFile<Progress> cache("progress");
    EXPECT_EQ(cache.Read(), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "progress.json"));
    // Valid JSON that is no Progress: level is a text and name is missing. An absent file is
    // logged as a warning, a file with the wrong content as an error.
    ASSERT_TRUE(Core::WriteTextFile(cache.Path(), R"({"level": "four"})"));
    EXPECT_EQ(cache.Read(), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "progress.json"));
}

TEST_F(CacheFileTest, RecordHoldingATextThatIsNotUtf8IsRefusedAndTheFileStays) {
    CacheFile<Progress> cache("progress");
    ASSERT_TRUE(cache.Update({1, "hall"}));
    EXPECT_FALSE(cache.Update({2, "\xE2\x82"}));  // a sequence cut short
    // A refused record may reach neither the file, read here through a fresh cache, nor the value
    // that the first cache still holds.
    EXPECT_EQ(CacheFile<Progress>("progress").Read(), (Progress{1, "hall"}));
    EXPECT_EQ(cache.Data(), (Progress{1, "hall"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the text at /name is not valid UTF-8"));
}

TEST_F(CacheFileTest, CreateWritesAnEmptyCacheOnce) {
    CacheFile<Progress> cache("progress");
    EXPECT_TRUE(cache.Create());
    EXPECT_EQ(nlohmann::json::parse(*Core::ReadTextFile(cache.Path())),
              nlohmann::json::parse(R"({"cache": {}})"));
    cache.Update({1, "hall"});
    // Create reports whether it wrote. With a file in place it gives false and leaves the stored
    // record alone.
    EXPECT_FALSE(cache.Create());
    EXPECT_EQ(cache.Read(), (Progress{1, "hall"}));
}

}  // namespace
}  // namespace Lumeno::Testing
