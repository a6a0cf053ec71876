/*
 * Reads JSON text into a sample struct through its declared field table and checks the resulting
 * values, warnings and errors. Sample mixes plain values, lists, an enum, a nested struct and
 * references, and inherits the table of its base; the fixture's Read runs the reader over it under
 * a file name that the messages quote. A value of the wrong form throws ContentError, while a
 * number outside a declared Min or Max only logs a warning and is not stored.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/engine/Fields.h"

namespace engine {
namespace {

enum class Pace { Slow, Fast };

struct Depth {
    static void DeclareFields(Fields<Depth>& f) { f("_depth", &Depth::depth); }
    float depth = 1.0f;
};

struct BaseSample {
    static void DeclareFields(Fields<BaseSample>& f) { f("_inherited", &BaseSample::inherited); }
    int inherited = 0;
};

struct Sample : BaseSample {
    static void DeclareFields(Fields<Sample>& f) {
        // Brings in the base struct's table, so _inherited is accepted in the same JSON object as
        // Sample's own fields.
        f.Inherit<BaseSample>();
        f("_count", &Sample::count);
        f("_small", &Sample::small);
        // The range is narrower than the type: 11 is a valid float but lies above Max, so speed
        // stays at 5.
        f("_speed", &Sample::speed).Min(0).Max(10);
        f("_flag", &Sample::flag);
        f("_text", &Sample::text);
        f("_offset", &Sample::offset);
        f("_turn", &Sample::turn);
        f("_tint", &Sample::tint);
        f("_pace", &Sample::pace);
        f("_steps", &Sample::steps);
        f("_inner", &Sample::inner);
        f("_spawn", &Sample::spawn);
        f("_target", &Sample::target);
    }
    int count = 0;
    unsigned char small = 0;
    float speed = 5.0f;
    bool flag = false;
    std::string text;
    Vec3 offset;
    Quat turn;
    Color tint;
    Pace pace = Pace::Slow;
    std::vector<int> steps;
    Depth inner;
    Prefab spawn;
    Handle<GameObject> target;
};

}  // namespace

// An explicit specialisation can't be declared inside the unnamed namespace, which does not
// enclose the primary template, so that namespace is closed here and opened again below.
template <>
struct EnumNames<Pace> {
    static constexpr std::pair<std::string_view, Pace> values[] = {{"Slow", Pace::Slow},
                                                                   {"Fast", Pace::Fast}};
};

namespace {

class FieldsTest : public ::testing::Test {
protected:
    void Read(const std::string& json) {
        // Every call works on the same sample, so a second read in a test starts from the values
        // the first one left.
        ReadFields(&sample, FieldsOf<Sample>(), Json::parse(json), {"sample.json", "", "", "", nullptr});
    }
    testing::LogCatcher log;
    testing::FixtureContent content;
    Sample sample;
};

TEST_F(FieldsTest, EveryKindOfValueIsReadAndUnnamedFieldsKeepTheirDefaults) {
    Read(R"({"_inherited": 7, "_count": -4, "_small": 255, "_flag": true, "_text": "hi",
             "_offset": [1, 2.5, 3], "_turn": [0, 90, 0], "_tint": [0.5, 0.25, 1], "_pace": "Fast",
             "_steps": [3, 1, 2], "_inner": {"_depth": 3.5}, "_spawn": "Templates/StandingLamp"})");
    EXPECT_EQ(sample.inherited, 7);
    EXPECT_EQ(sample.count, -4);
    EXPECT_EQ(sample.small, 255);
    // _speed is missing from the JSON, so its initial value must survive the read.
    EXPECT_EQ(sample.speed, 5.0f);
    EXPECT_TRUE(sample.flag);
    EXPECT_EQ(sample.text, "hi");
    EXPECT_EQ(sample.offset, Vec3(1, 2.5f, 3));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of the components.
    EXPECT_NEAR(std::fabs(Quat::Dot(sample.turn, Quat::Euler({0, 90, 0}))), 1.0f, 1e-6f);
    // Three numbers leave alpha at 1.
    EXPECT_EQ(sample.tint, Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(sample.pace, Pace::Fast);
    EXPECT_EQ(sample.steps, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(sample.inner.depth, 3.5f);
    EXPECT_EQ(sample.spawn.path, "Templates/StandingLamp");
    EXPECT_EQ(log.lines.size(), 0u);

    // The quaternion 0, 0, 0, 2 has length 2 and becomes the identity once divided by it. The last
    // pair of the hex colour, 80, is 128 in decimal, which gives an alpha of 128 / 255, about
    // 0.502.
    Read(R"({"_turn": [0, 0, 0, 2], "_tint": "#FF000080"})");
    EXPECT_EQ(sample.turn, Quat::Identity()) << "four numbers are a quaternion, normalised";
    EXPECT_NEAR(sample.tint.a, 128.0f / 255.0f, 1e-6f);
}

TEST_F(FieldsTest, AValueOutOfItsRangeKeepsTheDefaultWithAWarning) {
    Read(R"({"_speed": 11})");
    EXPECT_EQ(sample.speed, 5.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sample.json, field '_speed': value 11"));
}

struct BadValue {
    const char* json;
    const char* message;
};

// GoogleTest finds this overload through the argument's namespace and prints the JSON text for a
// case instead of the raw bytes of the struct.
void PrintTo(const BadValue& c, std::ostream* out) {
    *out << c.json;
}

class BadValues : public FieldsTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadValues, FailNamingTheFieldAndLeaveItAlone) {
    const Sample defaults;
    try {
        Read(GetParam().json);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        // The message has to follow the file name directly, so the field path is checked from its
        // first character.
        EXPECT_NE(std::string(e.what()).find(std::string("sample.json, ") + GetParam().message),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(sample.count, defaults.count);
    EXPECT_EQ(sample.small, defaults.small);
    // In the case with 1 and "two" the first element is good and the second is not, so this also
    // shows that a list is not left half filled.
    EXPECT_EQ(sample.steps, defaults.steps);
}

// An unsigned char takes 0 to 255, so 256 and -1 lie just outside on either side. The path in a
// message grows with the nesting: _steps[1] is the second element, counted from 0, and
// _inner._depth is a member of the nested struct.
INSTANTIATE_TEST_SUITE_P(
    FieldsTest, BadValues,
    ::testing::Values(
        BadValue{R"({"_count": 1.5})", "field '_count': expected a whole number"},
        BadValue{R"({"_small": 256})", "field '_small': number out of range"},
        BadValue{R"({"_small": -1})", "field '_small': number out of range"},
        BadValue{R"({"_flag": 1})", "field '_flag': expected true or false"},
        BadValue{R"({"_text": 5})", "field '_text': expected a text"},
        BadValue{R"({"_offset": [1, 2]})", "field '_offset': expected a list of 3 numbers"},
        BadValue{R"({"_tint": "#12345"})", "field '_tint': expected a colour"},
        BadValue{R"({"_pace": "Sideways"})", "field '_pace': unknown value 'Sideways'"},
        BadValue{R"({"_steps": [1, "two"]})", "field '_steps[1]': expected a whole number"},
        BadValue{R"({"_inner": {"_depth": "deep"}})", "field '_inner._depth': expected a number"},
        BadValue{R"({"_inner": {"_width": 1}})", "field '_inner._width': unknown field"},
        BadValue{R"({"_spawn": "Templates/Nowhere"})", "field '_spawn': no template 'Templates/Nowhere'"},
        BadValue{R"({"_target": 3})", "field '_target': object references are not allowed here"},
        BadValue{R"({"_colour": 3})", "field '_colour': unknown field"}));

}  // namespace
}  // namespace engine
