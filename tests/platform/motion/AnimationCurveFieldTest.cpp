/*
 * Checks how animation curves are read from JSON content and how bad content is reported. Read
 * parses a text and passes it to the field reader together with a fixed context. Good input yields
 * a curve with sorted keys; bad input throws a ContentError whose message must lead an author to
 * the faulty key.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/motion/AnimationCurveField.h"

namespace engine {
namespace {

// The names set here are the ones the error test searches for in each message, so change both
// together.
ReadContext Context() {
    ReadContext ctx;
    ctx.file = "Scenes/Level.json";
    ctx.object = "Door";
    ctx.component = "FakeDoor";
    ctx.field = "_closeAC";
    return ctx;
}

AnimationCurve Read(const char* text) {
    AnimationCurve curve;
    FieldReader<AnimationCurve>::Read(Json::parse(text), curve, Context());
    return curve;
}

TEST(AnimationCurveField, ReadsKeyObjectsAndShortKeysInTimeOrder) {
    // The keys arrive at times 1, 0 and 0.5. A short key is [time, value] or [time, value,
    // inTangent, outTangent], so [0, 0, 0, 2] leaves time 0 with slope 2.
    AnimationCurve curve = Read(R"([{"time": 1, "value": 1, "inTangent": 0.5},
                                   [0, 0, 0, 2],
                                   [0.5, 0.8]])");
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[0].outTangent, 2.0f);
    EXPECT_EQ(curve.Keys()[1].value, 0.8f);
    // Tangents left out of a key, in either form, become 0.
    EXPECT_EQ(curve.Keys()[1].inTangent, 0.0f);
    EXPECT_EQ(curve.Keys()[2].inTangent, 0.5f);
    EXPECT_EQ(curve.Keys()[2].outTangent, 0.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 0.8f);
    EXPECT_TRUE(Read("[]").Keys().empty());
}

struct BadCurve {
    const char* json;
    // A part of the expected message, not the whole of it.
    const char* complaint;
};

class AnimationCurveFieldErrors : public ::testing::TestWithParam<BadCurve> {};

TEST_P(AnimationCurveFieldErrors, NameTheFileObjectFieldAndKey) {
    try {
        Read(GetParam().json);
        // Reached only if the reader threw nothing.
        FAIL() << "accepted " << GetParam().json;
    } catch (const ContentError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("Scenes/Level.json"), std::string::npos) << message;
        EXPECT_NE(message.find("Door"), std::string::npos) << message;
        EXPECT_NE(message.find("_closeAC"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().complaint), std::string::npos) << message;
    }
}

// The index in _closeAC[1] counts from 0 and points at the second key, which lacks a value. Three
// numbers match neither short form, and a boolean does not pass as a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationCurveFieldErrors,
    ::testing::Values(BadCurve{R"({"time": 0, "value": 1})", "expected a list"},
                      BadCurve{R"([[0, 0], {"time": 1}])", "_closeAC[1]"},
                      BadCurve{R"([{"time": 0, "value": 1, "weight": 2}])", "unknown key part 'weight'"},
                      BadCurve{R"([{"time": "0", "value": 1}])", "expected a number for 'time'"},
                      BadCurve{R"([[0, 1, 2]])", "[time, value]"},
                      BadCurve{R"([[0, true]])", "[time, value]"}, BadCurve{R"([7])", "expected a key"}));

}  // namespace
}  // namespace engine
