/*
 * Checks the helpers that search, extend and read JSON trees whose objects keep their members in
 * document order. A refused value shows as an unchanged container, and a text that is not UTF-8
 * also as a logged error. Trees are built directly with the library where a test needs content
 * that the add helpers would refuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/core/LNJsonHelpers.h"
#include "platform/engine/Log.h"
#include "tests/platform/engine/TestSupport.h"

namespace Lumeno::Testing {
namespace {

using Core::IntRange;
using Core::JsonNodeValue;
using Core::LNJsonHelpers;
using json = Core::JsonNode;

TEST(LNJsonHelpersTest, FindNodeSearchesDepthFirstInOrder) {
    // Depth first means the whole of "a" is searched before its neighbours, which gives 1. A
    // breadth-first search would meet the 3 under "key2" first. That member also shows that names
    // must match in full.
    const json tree = json::parse(R"({"a": {"deep": {"key": 1}}, "list": [{"key": 2}], "key2": {"key": 3}})");
    const json* found = LNJsonHelpers::FindNode(tree, "key");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, 1);
    EXPECT_EQ(*LNJsonHelpers::FindNode(tree["list"], "key"), 2);
    EXPECT_EQ(*LNJsonHelpers::FindNode(tree, "deep"), json::parse(R"({"key": 1})"));
    EXPECT_EQ(LNJsonHelpers::FindNode(tree, "missing"), nullptr);
    // A plain number has no children, so the search ends with null.
    EXPECT_EQ(LNJsonHelpers::FindNode(json(5), "key"), nullptr);
}

TEST(LNJsonHelpersTest, FindNodeWalksObjectsInDocumentOrderNotKeyOrder) {
    // An object type that sorts its keys would visit "a" first and give 2.
    const json tree = json::parse(R"({"z": {"key": 1}, "a": {"key": 2}})");
    EXPECT_EQ(*LNJsonHelpers::FindNode(tree, "key"), 1);
}

TEST(LNJsonHelpersTest, FindNodeSearchesATreeDeeperThanTheCallStackCouldRecurse) {
    json tree = json::object({{"key", "bottom"}});
    // Each round wraps the tree in one more array. The move matters: without it every round would
    // copy all the levels built so far.
    for (int i = 0; i < 200000; ++i) tree = json::array({std::move(tree)});
    const json* found = LNJsonHelpers::FindNode(tree, "key");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, "bottom");
}

TEST(LNJsonHelpersTest, AddsValuesOfEachKind) {
    json array = json::array();
    // The last value has no JSON counterpart, so an IntRange is stored as an object whose "range"
    // member lists its two ends.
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
    // A container of the wrong kind is neither converted nor a reason to throw; it stays as empty
    // as it was.
    EXPECT_EQ(notArray, json::object());
    EXPECT_EQ(notObject, json::array());
}

TEST(LNJsonHelpersTest, TextsThatAreNotUtf8AreRefusedWithAnError) {
    // The byte C3 announces a second byte that never comes. The text kept further down has it, A9.
    const std::string bad = "caf\xC3";  // a sequence cut short
    engine::testing::LogCatcher log;
    json array = json::array();
    LNJsonHelpers::AddObjectToJsonArray(array, bad);
    json object = json::object();
    // A bad key is refused just as a bad value is. Together with the array value above and the
    // value under "name" this makes the three errors counted below.
    LNJsonHelpers::AddObjectToJsonObject(object, bad, 1);
    LNJsonHelpers::AddObjectToJsonObject(object, "name", bad);
    LNJsonHelpers::AddObjectToJsonObject(object, "kept", std::string("caf\xC3\xA9"));

    EXPECT_EQ(array, json::array());
    EXPECT_EQ(object, json::parse(R"({"kept": "caf\u00e9"})"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "under 'name' is not valid UTF-8"));
}

TEST(LNJsonHelpersTest, NodeTextOfATreeThatCannotBeWrittenIsEmptyWithAnError) {
    engine::testing::LogCatcher log;
    // Built without the add helpers, so the bad text gets into the tree and is only met when the
    // tree is written out.
    const json bad = {{"k", std::string("\xFF")}};
    json deep = json::array();
    // Ends at 100,001 nested arrays, far over the limit of 256 that the error names.
    for (int i = 0; i < 100000; ++i) deep = json::array({std::move(deep)});
    // A node that cannot be written gives an empty text; having no value at all is the answer for
    // a null pointer.
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&bad), JsonNodeValue{std::string()});
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&deep), JsonNodeValue{std::string()});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the text at /k is not valid UTF-8"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nests deeper than 256 levels"));
}

TEST(LNJsonHelpersTest, NodesReadAsNumberBoolOrText) {
    const json doc = json::parse(R"({"n": 3, "f": 1.5, "b": false, "s": "hi", "o": {"k": 1}})");
    // Integers come back as double, so a caller cannot tell 3 from 3.0.
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&doc["n"]), JsonNodeValue{3.0});
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&doc["f"]), JsonNodeValue{1.5});
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&doc["b"]), JsonNodeValue{false});
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&doc["s"]), JsonNodeValue{std::string("hi")});
    // An object is handed over as its JSON text, written without spaces.
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(&doc["o"]), JsonNodeValue{std::string(R"({"k":1})")});
    EXPECT_EQ(LNJsonHelpers::GetObjectFromJsonNode(nullptr), std::nullopt);
}

}  // namespace
}  // namespace Lumeno::Testing
