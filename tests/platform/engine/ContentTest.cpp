/*
 * Checks, against the content that FixtureContent sets up, the order of the build list, how a
 * relative name becomes a path under the content root, and the wording of the error for a missing
 * file.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/engine/Content.h"
#include "platform/engine/Fields.h"

namespace engine {
namespace {

TEST(ContentTest, TheBuildListNamesTheScenesInBuildIndexOrder) {
    testing::FixtureContent content;
    EXPECT_EQ(Content::LoadBuildList(), (std::vector<std::string>{"Empty", "Hall", "Ordering"}));
    EXPECT_EQ(Content::Path("Scenes/Hall.json"), Content::Root() / "Scenes" / "Hall.json");
}

TEST(ContentTest, AFileThatCannotBeReadIsAnErrorNamingIt) {
    testing::FixtureContent content;
    try {
        Content::ReadText(Content::Path("Scenes/Nowhere.json"));
        // Reached only if ReadText returns normally, so a missing exception fails the test instead
        // of passing unnoticed.
        ADD_FAILURE() << "read a missing file";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Scenes/Nowhere.json: cannot be read"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace engine
