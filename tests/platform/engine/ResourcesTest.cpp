/*
 * Loads settings assets from the fixture content into a plain struct and checks the values, the
 * defaults, repeated loads and the wording of error reports. The log catcher and the content are
 * declared before the engine, so they exist when it starts and outlast it.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

struct LightSettings {
    // Ties a key in the asset to a member; a key the asset leaves out keeps the member's
    // initialiser, as intensity does with 0.8.
    static void DeclareFields(Fields<LightSettings>& f) {
        f("_range", &LightSettings::range);
        f("_name", &LightSettings::name);
        f("_flicker", &LightSettings::flicker);
        f("_intensity", &LightSettings::intensity);
    }
    float range = 1.0f;
    std::string name;
    bool flicker = false;
    float intensity = 0.8f;
};

class ResourcesTest : public ::testing::Test {
protected:
    testing::LogCatcher log;
    testing::FixtureContent content;
    Engine engine;
};

TEST_F(ResourcesTest, ASettingsAssetLoadsOnceWithItsFieldsAndItsDefaults) {
    LightSettings* light = Resources::Load<LightSettings>("Engine/Light");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->range, 12.5f);
    EXPECT_EQ(light->name, "hall light");
    EXPECT_TRUE(light->flicker);
    EXPECT_EQ(light->intensity, 0.8f) << "not in the file";
    // The same pointer means the second load reused the first one's object.
    EXPECT_EQ(Resources::Load<LightSettings>("Engine/Light"), light);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ResourcesTest, AMissingAssetReadsAsNoneAndIsReportedOnce) {
    EXPECT_EQ(Resources::Load<LightSettings>("Engine/Nowhere"), nullptr);
    // The miss is remembered too: asking again returns null without a second error.
    EXPECT_EQ(Resources::Load<LightSettings>("Engine/Nowhere"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource 'Engine/Nowhere' is missing"));
}

TEST_F(ResourcesTest, ABadFieldIsAnErrorNamingTheFileAndTheField) {
    EXPECT_EQ(Resources::Load<LightSettings>("Engine/BadLight"), nullptr);
    EXPECT_EQ(Resources::Load<LightSettings>("Engine/BadLight"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Resources/Engine/BadLight.json, field '_range': expected a number"));
}

TEST_F(ResourcesTest, AnAssetNestedTooDeeplyIsRefusedBeforeItIsRead) {
    EXPECT_EQ(Resources::Load<LightSettings>("Engine/DeepLight"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resources/Engine/DeepLight.json: nests deeper than 64 levels"));
}

}  // namespace
}  // namespace engine
