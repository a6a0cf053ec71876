#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kit/core/KitFiles.h"
#include "kit/services/RemoteConfigCache.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using nlohmann::json;
using RemoteConfig::RemoteConfigCache;

class RemoteConfigCacheTest : public KitTest {
protected:
    json OnDisk() { return json::parse(Core::ReadTextFile(RemoteConfigCache::Path()).value_or("null")); }
};

TEST_F(RemoteConfigCacheTest, FirstUseWritesAnEmptyCache) {
    EXPECT_EQ(RemoteConfigCache::Path(), data.path() / "lumeno_remote_config.json");
    EXPECT_FALSE(RemoteConfigCache::IsVariableCached("Interval"));
    EXPECT_EQ(OnDisk(), json::parse(R"({"remoteConfig": {}})"));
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
    RemoteConfigCache::SaveCache(json{{"New", true}});
    EXPECT_EQ(RemoteConfigCache::GetRoot(), json::parse(R"({"New": true})"));
}

TEST_F(RemoteConfigCacheTest, DamagedFileReadsAsANewCache) {
    ASSERT_TRUE(Core::WriteTextFile(RemoteConfigCache::Path(), "{\"remoteConfig\": {"));
    EXPECT_EQ(RemoteConfigCache::GetRoot(), json::parse(R"({"remoteConfig": {}})"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lumeno_remote_config.json"));
    RemoteConfigCache::AddNode(json("x"), "Key");
    EXPECT_EQ(OnDisk(), json::parse(R"({"remoteConfig": {}, "Key": "x"})"));
}

}  // namespace
}  // namespace Lumeno::Testing
