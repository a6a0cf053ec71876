/*
 * Runs one AIEnemy for a second in each case's `_aiState`, then compares the time it counted and
 * the number of errors it logged.
 */
#include "game/ai/AIEnemy.h"
#include "tests/game/ai/AITestSupport.h"

namespace game::AI {
namespace {

struct AIEnemyCase {
    const char* name;
    const char* state;
    float counted;
    int errors;
};

class AIEnemyTest : public testing::AITest, public ::testing::WithParamInterface<AIEnemyCase> {};

TEST_P(AIEnemyTest, CountsTheSecondsSpentWaitingAndLogsAnUnknownStateOnce) {
    // A case supplies its own JSON quotes, so "Wait" goes in as a string and 7 as a bare number.
    Spawn(std::string(
              R"({"id": 1, "name": "Old", "components": [{"type": "AIEnemy", "fields": {"_aiState": )") +
          GetParam().state + "}}]}");
    Run(1.0f);
    EXPECT_NEAR(Get<AIEnemy>("Old").TimeState(), GetParam().counted, 1e-3f);
    // The run covers many frames, so one error for 7 means it isn't logged again each frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(States, AIEnemyTest,
                         ::testing::Values(AIEnemyCase{"Wait", R"("Wait")", 1.0f, 0},
                                           AIEnemyCase{"Attack", R"("Attack")", 0.0f, 0},
                                           AIEnemyCase{"OutOfRange", "7", 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::AI
