#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kit/core/LNJsonHelpers.h"

namespace Lumeno::Testing {
namespace {

using Core::IntRange;
using Core::JsonNodeValue;
using Core::LNJsonHelpers;
using nlohmann::json;

TEST(LNJsonHelpersTest, FindNodeSearchesDepthFirstInOrder) {
    const json tree = json::parse(R"({"a": {"deep": {"key": 1}}, "list": [{"key": 2}], "key2": {"key": 3}})");
    const json* found = LNJsonHelpers::FindNode(tree, "key");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, 1);
    EXPECT_EQ(*LNJsonHelpers::FindNode(tree["list"], "key"), 2);
    EXPECT_EQ(*LNJsonHelpers::FindNode(tree, "deep"), json::parse(R"({"key": 1})"));
    EXPECT_EQ(LNJsonHelpers::FindNode(tree, "missing"), nullptr);
    EXPECT_EQ(LNJsonHelpers::FindNode(json(5), "key"), nullptr);
}

TEST(LNJsonHelpersTest, AddsValuesOfEachKind) {
    json array = json::array();
    for (const Core::JsonValue& v :
         {Core::JsonValue{true}, Core::JsonValue{std::string("x")}, Core::JsonValue{3}, Core::JsonValue{2.5},
          Core::JsonValue{IntRange{1, 4}}})
        LNJsonHelpers::AddObjectToJsonArray(array, v);
    EXPECT_EQ(array, json::parse(R"([true, "x", 3, 2.5, {"range": [1, 4]}])"));

    json object = json::object();
    LNJsonHelpers::AddObjectToJsonObject(object, "level", 7);
    LNJsonHelpers::AddObjectToJsonObject(object, "span", IntRange{-2, 2});
    EXPECT_EQ(object, json::parse(R"({"level": 7, "span": {"range": [-2, 2]}})"));
}

TEST(LNJsonHelpersTest, AddsNothingToTheWrongContainer) {
    json notArray = json::object();
    LNJsonHelpers::AddObjectToJsonArray(notArray, 1);
    json notObject = json::array();
    LNJsonHelpers::AddObjectToJsonObject(notObject, "k", 1);
    EXPECT_EQ(notArray, json::object());
    EXPECT_EQ(notObject, json::array());
}

TEST(LNJsonHelpersTest, NodesReadAsNumberBoolOrText) {
    const json doc = json::parse(R"({"n": 3, "f": 1.5, "b": false, "s": "hi", "o": {"k": 1}})");
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&doc["n"]), JsonNodeValue{3.0});
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&doc["f"]), JsonNodeValue{1.5});
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&doc["b"]), JsonNodeValue{false});
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&doc["s"]), JsonNodeValue{std::string("hi")});
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&doc["o"]), JsonNodeValue{std::string(R"({"k":1})")});
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(nullptr), std::nullopt);
}

}  // namespace
}  // namespace Lumeno::Testing
