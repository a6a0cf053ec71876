/*
 * Checks how remote-config values are registered, overridden and read as different types.
 * CreateKit builds the modules, which register their switches at once, while the custom defaults
 * from the settings arrive only with the first frame. The typed reads convert a stored value on
 * demand, and a failed read gives a fixed failure value and logs one error. The table of cases
 * covers these conversions on a device with a decimal point and on one with a decimal comma.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "kit/core/LNMain.h"
#include "kit/core/ModuleCallbacks.h"
#include "kit/services/LNRemoteConfig.h"
#include "kit/services/LNRemoteConfigManager.h"
#include "tests/kit/support/KitTestSupport.h"

namespace Lumeno::Testing {
namespace {

using RemoteConfig::LNRemoteConfig;
using RemoteConfig::LNRemoteConfigManager;
using RemoteConfig::RemoteValue;

// The comma is the decimal mark and the point is the group mark, the reverse of the default
// device.
const engine::Culture kGerman{"de-DE", ',', '.'};

class RemoteConfigTest : public KitTest {
protected:
    void CreateKit() { ModuleScene().Instantiate(*world); }
};

struct ReadCase {
    const char* name;
    RemoteValue value;
    bool germanDevice;
    int asInt;
    double asDouble;
    float asFloat;
    bool asBool;
    const char* asText;
    // Needed to tell a failure from a real result: "No" and "maybe" both read as false, but with 3
    // errors and 4.
    int errors;  // reads that fail, each with an error log
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedReads : public RemoteConfigTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TypedReads, EveryTypedReadGivesItsValueOrItsFailureValue) {
    const ReadCase& c = GetParam();
    // Set before the kit exists, so that nothing is registered or read under another culture.
    if (c.germanDevice) engine::Culture::SetDevice(kGerman);
    CreateKit();
    LNRemoteConfig::AddDefaultValue("Key", c.value);
    // Only errors from the reads below are to count, whatever was logged while the kit was being
    // created.
    const int errorsBefore = log.Count(engine::LogLevel::Error);

    // A double is rounded half to even, so 2.5 gives 2 and 3.5 gives 4. One too large for an int,
    // such as 1e15, fails with -1, and so does a text with a decimal part, even "60.0".
    EXPECT_EQ(LNRemoteConfig::GetIntValue("Key"), c.asInt);
    // A lone comma or a lone point is taken as the decimal mark on either device, so "2,5" and
    // "2.5" both give 2.5. "1.000,5" fails even on the German device.
    EXPECT_EQ(LNRemoteConfig::GetDoubleValue("Key"), c.asDouble);
    // Follows the device, unlike the double read, and skips its group mark: "2,5" is 25 on the
    // default device and 2.5 on the German one, where "2.5" becomes 25.
    EXPECT_EQ(LNRemoteConfig::GetFloat("Key"), c.asFloat);
    // Numbers other than zero are true. Of the texts, yes, true and 1 count as true and no and 0
    // as false; others, such as "2.5", fail.
    EXPECT_EQ(LNRemoteConfig::GetBooleanValue("Key"), c.asBool);
    // Does not fail for any case in the table. A stored text comes back unchanged, blanks
    // included, while a double is written with the device's decimal mark.
    EXPECT_EQ(LNRemoteConfig::GetStringValue("Key"), c.asText);
    EXPECT_EQ(LNRemoteConfig::GetValueByKey("Key"), c.value);
    EXPECT_EQ(log.Count(engine::LogLevel::Error) - errorsBefore, c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TypedReads,
    ::testing::Values(
        ReadCase{"IntOne", 1, false, 1, 1.0, 1.0f, true, "1", 0},
        ReadCase{"IntZero", 0, false, 0, 0.0, 0.0f, false, "0", 0},
        ReadCase{"DoubleSixty", 60.0, false, 60, 60.0, 60.0f, true, "60", 0},
        ReadCase{"RoundDoubleWritesNoExponent", 100000.0, false, 100000, 100000.0, 100000.0f, true, "100000",
                 0},
        ReadCase{"SmallDoubleWritesNoExponent", 0.0001, false, 0, 0.0001, 0.0001f, true, "0.0001", 0},
        ReadCase{"HugeDoubleKeepsItsExponent", 1e15, false, -1, 1e15, 1e15f, true, "1E+15", 1},
        ReadCase{"HalfRoundsToEvenDown", 2.5, false, 2, 2.5, 2.5f, true, "2.5", 0},
        ReadCase{"HalfRoundsToEvenUp", 3.5, false, 4, 3.5, 3.5f, true, "3.5", 0},
        ReadCase{"BoolTrue", true, false, 1, -1.0, -1.0f, true, "True", 2},
        ReadCase{"TextWithOnlyAComma", std::string("2,5"), false, -1, 2.5, 25.0f, false, "2,5", 2},
        ReadCase{"TextWithAPoint", std::string("2.5"), false, -1, 2.5, 2.5f, false, "2.5", 2},
        ReadCase{"TextWithGroups", std::string("1,000.5"), false, -1, 1000.5, 1000.5f, false, "1,000.5", 2},
        ReadCase{"TextWithBlanks", std::string(" 42 "), false, 42, 42.0, 42.0f, false, " 42 ", 1},
        ReadCase{"TextSixtyPointZero", std::string("60.0"), false, -1, 60.0, 60.0f, false, "60.0", 2},
        ReadCase{"TextTrueAnyCase", std::string("TRUE"), false, -1, -1.0, -1.0f, true, "TRUE", 3},
        ReadCase{"TextYes", std::string("yes"), false, -1, -1.0, -1.0f, true, "yes", 3},
        ReadCase{"TextNo", std::string("No"), false, -1, -1.0, -1.0f, false, "No", 3},
        ReadCase{"TextOne", std::string("1"), false, 1, 1.0, 1.0f, true, "1", 0},
        ReadCase{"TextZero", std::string("0"), false, 0, 0.0, 0.0f, false, "0", 0},
        ReadCase{"TextWithTwoSigns", std::string("+-5"), false, -1, -1.0, -1.0f, false, "+-5", 4},
        ReadCase{"TextMaybe", std::string("maybe"), false, -1, -1.0, -1.0f, false, "maybe", 4},
        ReadCase{"CommaDeviceDouble", 2.5, true, 2, 2.5, 2.5f, true, "2,5", 0},
        ReadCase{"CommaDeviceText", std::string("2,5"), true, -1, 2.5, 2.5f, false, "2,5", 2},
        ReadCase{"CommaDeviceGroupedText", std::string("1.000,5"), true, -1, -1.0, 1000.5f, false, "1.000,5",
                 3},
        ReadCase{"CommaDevicePointText", std::string("2.5"), true, -1, 2.5, 25.0f, false, "2.5", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, UnregisteredKeyGivesEveryFailureValueWithAnError) {
    CreateKit();
    EXPECT_EQ(LNRemoteConfig::GetIntValue("Nope"), -1);
    EXPECT_EQ(LNRemoteConfig::GetDoubleValue("Nope"), -1.0);
    EXPECT_EQ(LNRemoteConfig::GetFloat("Nope"), -1.0f);
    EXPECT_FALSE(LNRemoteConfig::GetBooleanValue("Nope"));
    EXPECT_EQ(LNRemoteConfig::GetStringValue("Nope"), "");
    EXPECT_EQ(LNRemoteConfig::GetValueByKey("Nope"), std::nullopt);
    // One error for each of the six reads, including the one that answers with nullopt.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 6);
}

TEST_F(RemoteConfigTest, RegisteringTwiceKeepsTheFirstValue) {
    CreateKit();
    LNRemoteConfig::AddDefaultValue("Interval", 30);
    // The first registration wins; the second changes nothing but leaves a warning naming the key.
    LNRemoteConfig::AddDefaultValue("Interval", 60);
    EXPECT_EQ(LNRemoteConfig::GetIntValue("Interval"), 30);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Interval'"));
}

TEST_F(RemoteConfigTest, OverrideReplacesOnlyRegisteredKeys) {
    CreateKit();
    const std::vector<std::pair<std::string, RemoteValue>> defaults = {{"A", 1}, {"B", std::string("b")}};
    LNRemoteConfig::AddDefaultValues(defaults);
    // An override may change the type as well: the int 1 becomes the double 2.75.
    LNRemoteConfig::OverrideDefaultValue("A", 2.75);
    LNRemoteConfig::OverrideDefaultValue("C", 3);
    EXPECT_EQ(LNRemoteConfig::GetDoubleValue("A"), 2.75);
    EXPECT_EQ(LNRemoteConfig::GetStringValue("B"), "b");
    EXPECT_FALSE(LNRemoteConfigManager::Instance().ValuesDictionary.contains("C"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'C'"));
}

TEST_F(RemoteConfigTest, EveryModuleRegistersItsSwitchOnCreation) {
    CreateKit();
    EXPECT_TRUE(LNRemoteConfig::GetBooleanValue(Core::LNMain::RC_LUMENO_ENABLED));
    // Stored as the int 1, not as a bool, although the boolean read accepts it too.
    EXPECT_EQ(LNRemoteConfig::GetValueByKey(LNRemoteConfigManager::RC_REMOTE_CONFIG_ENABLED), RemoteValue(1));
}

TEST_F(RemoteConfigTest, CustomDefaultsArriveWhenTheRootStartsAndReplaceRegisteredValues) {
    CreateKit();
    LNRemoteConfig::AddDefaultValue("RC_Overridden", 1);
    EXPECT_EQ(LNRemoteConfig::GetIntValue("CustomInterval"), -1);
    EXPECT_TRUE(LNRemoteConfig::GetBooleanValue("RC_Overridden"));
    int readyInterval = 0;
    bool readySuccess = false;
    LNRemoteConfig::Callbacks().OnInitialized.Subscribe([&](bool success) {
        readySuccess = success;
        // Read inside the callback to prove that the custom defaults are in place before
        // OnInitialized is raised.
        readyInterval = LNRemoteConfig::GetIntValue("CustomInterval");
    });

    Steps(1);

    EXPECT_TRUE(readySuccess);
    EXPECT_EQ(readyInterval, 42);
    EXPECT_FALSE(LNRemoteConfig::GetBooleanValue("RC_Overridden"));
    // Among the custom defaults the later duplicate wins, the opposite of AddDefaultValue.
    EXPECT_EQ(LNRemoteConfig::GetStringValue("RC_Twice"), "second");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'RC_Twice' is given twice"));
    EXPECT_FALSE(LNRemoteConfig::CurrentABTest().has_value());
}

}  // namespace
}  // namespace Lumeno::Testing
