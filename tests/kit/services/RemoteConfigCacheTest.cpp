/*
 * Exercises the remote config cache through its static functions and compares the results with the
 * JSON file in the test's own data folder. The file is created on first use with an empty
 * "remoteConfig" object, and added nodes sit beside that object at the root. Unreadable files are
 * replaced by a fresh cache with an error logged, while trees that cannot be stored are refused
 * and leave the file as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/core/KitFiles.h"
#include "kit/services/RemoteConfigCache.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using json = Core::JsonNode;
using RemoteConfig::RemoteConfigCache;

class RemoteConfigCacheTest : public KitTest {
protected:
    // Parses the file itself instead of asking the cache, so a change that stayed in memory would
    // show. A file that cannot be read becomes JSON null, which fails the comparison.
    json OnDisk() { return json::parse(Core::ReadTextFile(RemoteConfigCache::Path()).value_or("null")); }
};

TEST_F(RemoteConfigCacheTest, FirstUseWritesAnEmptyCache) {
    EXPECT_EQ(RemoteConfigCache::Path(), data.path() / "lumeno_remote_config.json");
    EXPECT_FALSE(RemoteConfigCache::IsVariableCached("Interval"));
    EXPECT_EQ(OnDisk(), json::parse(R"({"remoteConfig": {}})"));
}

TEST_F(RemoteConfigCacheTest, EveryOperationFirstWritesTheCacheFileWhenThereIsNone) {
    // The arguments give the operations nothing to add, remove or find, so the file has to come
    // from the initialization step and not from the operation's own work.
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"GetRoot", [] { RemoteConfigCache::GetRoot(); }},
        {"AddNode of a null node", [] { RemoteConfigCache::AddNode(json(), "Key"); }},
        {"RemoveNode of no key", [] { RemoteConfigCache::RemoveNode(""); }},
        {"IsVariableCached of no key", [] { RemoteConfigCache::IsVariableCached(""); }},
    };
    for (const auto& [name, operation] : operations) {
        // Removed before each operation; otherwise the file left by the previous one would satisfy
        // the check.
        std::filesystem::remove(RemoteConfigCache::Path());
        operation();
        EXPECT_EQ(OnDisk(), json::parse(R"({"remoteConfig": {}})")) << name;
    }
}

TEST_F(RemoteConfigCacheTest, NodesAreAddedAndRemovedInTheFile) {
    RemoteConfigCache::AddNode(json{{"value", 30}}, "Interval");
    RemoteConfigCache::AddNode(json(), "Ignored");
    EXPECT_TRUE(RemoteConfigCache::IsVariableCached("Interval"));
    EXPECT_FALSE(RemoteConfigCache::IsVariableCached("Ignored"));
    EXPECT_EQ(OnDisk()["Interval"], json::parse(R"({"value": 30})"));

    RemoteConfigCache::RemoveNode("Interval");
    EXPECT_FALSE(RemoteConfigCache::IsVariableCached("Interval"));
    EXPECT_EQ(OnDisk(), json::parse(R"({"remoteConfig": {}})"));
}

TEST_F(RemoteConfigCacheTest, SaveCacheReplacesTheWholeFile) {
    RemoteConfigCache::AddNode(json(1), "Old");
    // Even the "remoteConfig" object disappears, because the given tree becomes the whole file and
    // is not merged.
    RemoteConfigCache::SaveCache(json{{"New", true}});
    EXPECT_EQ(RemoteConfigCache::GetRoot(), json::parse(R"({"New": true})"));
}

TEST_F(RemoteConfigCacheTest, DamagedFileReadsAsANewCache) {
    ASSERT_TRUE(Core::WriteTextFile(RemoteConfigCache::Path(), "{\"remoteConfig\": {"));
    EXPECT_EQ(RemoteConfigCache::GetRoot(), json::parse(R"({"remoteConfig": {}})"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lumeno_remote_config.json"));
    // Adding after the damage starts from the fresh tree, so the file on disk becomes valid again.
    RemoteConfigCache::AddNode(json("x"), "Key");
    EXPECT_EQ(OnDisk(), json::parse(R"({"remoteConfig": {}, "Key": "x"})"));
}

TEST_F(RemoteConfigCacheTest, FileNestedTooDeeplyReadsAsANewCache) {
    // These brackets are also unclosed, so the depth message below is what tells this refusal from
    // an ordinary syntax error.
    ASSERT_TRUE(Core::WriteTextFile(RemoteConfigCache::Path(), std::string(100000, '[')));
    EXPECT_EQ(RemoteConfigCache::GetRoot(), json::parse(R"({"remoteConfig": {}})"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nests deeper than 256 levels"));
}

TEST_F(RemoteConfigCacheTest, FileTooLargeToReadIsNotLoadedAndReadsAsANewCache) {
    // Creates the file, since resize_file needs an existing one to grow. One byte over the limit
    // is the smallest size that must be refused.
    RemoteConfigCache::Initialize();
    std::filesystem::resize_file(RemoteConfigCache::Path(), Core::MAX_KIT_FILE_BYTES + 1);  // sparse: fast
    EXPECT_EQ(RemoteConfigCache::GetRoot(), json::parse(R"({"remoteConfig": {}})"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "larger than 16777216 bytes"));
}

TEST_F(RemoteConfigCacheTest, TreeNestedTooDeeplyIsRefusedAndTheFileStays) {
    RemoteConfigCache::AddNode(json("kept"), "Key");
    json deep = json::array();
    // Wraps the array 1000 times, well past the 256 levels allowed for reading.
    for (int i = 0; i < 1000; ++i) deep = json::array({std::move(deep)});
    RemoteConfigCache::AddNode(deep, "Deep");
    RemoteConfigCache::SaveCache(json{{"Deep", deep}});
    EXPECT_EQ(OnDisk(), json::parse(R"({"remoteConfig": {}, "Key": "kept"})"));
    // One error for the refused AddNode and one for the refused SaveCache.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(RemoteConfigCacheTest, TextsThatAreNotUtf8AreRefusedAndTheFileStays) {
    RemoteConfigCache::AddNode(json("kept"), "Key");
    const std::string bad = "\xC0\xAF";  // an overlong '/'
    RemoteConfigCache::AddNode(json("x"), bad);
    // The bad text is the second element of "list", so its zero-based path is /list/1, counted
    // from the node and not from the key "Other".
    RemoteConfigCache::AddNode(json{{"list", {"ok", bad}}}, "Other");
    RemoteConfigCache::SaveCache(json{{bad, 1}});

    EXPECT_EQ(OnDisk(), json::parse(R"({"remoteConfig": {}, "Key": "kept"})"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the text at /list/1 is not valid UTF-8"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a key in / is not valid UTF-8"));
}

}  // namespace
}  // namespace Lumeno::Testing
