/*
 * Checks how a level number is read from a scene name and written into one, including names
 * without a number and the limit of int.
 */
#include <gtest/gtest.h>

#include "game/flow/LevelNames.h"

namespace game {
namespace {

struct ParseCase {
    const char* sceneName;
    int level;
};

class ParseNamberLevelTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNamberLevelTest, TakesTheFirstPieceThatIsAWholeNumber) {
    EXPECT_EQ(ParseNamberLevel(GetParam().sceneName), GetParam().level);
}

// Names are split at spaces and underscores. In "Level x7 9" the piece "x7" is not a number as a
// whole, so 9 is taken; "Level7" is one piece and gives 0. 2147483648 is one above the largest int
// and gives 0 instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(SceneNames, ParseNamberLevelTest,
                         ::testing::Values(ParseCase{"Level 7", 7}, ParseCase{"Level 20", 20},
                                           ParseCase{"Lobby", 0}, ParseCase{"Boot", 0}, ParseCase{"", 0},
                                           ParseCase{"Level_12", 12}, ParseCase{"Level 3 2", 3},
                                           ParseCase{"Level x7 9", 9}, ParseCase{"Level -4", -4},
                                           ParseCase{"Level +5", 5}, ParseCase{"Level +-5", 0},
                                           ParseCase{"Level 2147483647", 2147483647},
                                           ParseCase{"Level 2147483648", 0}, ParseCase{"Level7", 0},
                                           ParseCase{" _Level__ 8_", 8}));

TEST(LevelSceneNameTest, IsReadBackAsItsOwnNumber) {
    for (int level : {1, 3, 20})
        EXPECT_EQ(ParseNamberLevel(LevelSceneName(level)), level);
    EXPECT_EQ(LevelSceneName(3), "Level 3");
}

}  // namespace
}  // namespace game
