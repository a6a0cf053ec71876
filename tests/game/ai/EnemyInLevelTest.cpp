/*
 * Builds a debug level from scene text with a good, an inactive and a brainless enemy, and checks
 * which of them the level starts. Instantiating the scene already runs the start-up, so the first
 * checks need no frame. The later ones wake the inactive enemy and let half a second pass.
 */
#include "game/ai/AIBrain.h"
#include "game/ai/Enemy.h"
#include "game/flow/FinishLevel.h"
#include "game/flow/Game.h"
#include "platform/engine/SceneFile.h"
#include "tests/game/GameTestSupport.h"

namespace game::AI {
namespace {

// A debug level frame from content/ with three enemies: "Good", "Asleep" (inactive at the
// start) and "Broken" (no brain), and an exit.
std::string Level() {
    // ID stands where each enemy's own object id goes, since the brain refers to the mover and the
    // finder by that id.
    std::string enemy = R"("components": [
        {"type": "NavmeshMoverAI", "fields": {"_move": {"clip": "EnemyWalk"}, "_idle": {"clip": "EnemyIdle"}}},
        {"type": "AIBrain", "fields": {"_moverAI": ID, "_findEnemyAIState": ID}},
        {"type": "FindEnemyAIState", "fields": {"_tags": ["Player"]}},
        {"type": "IdleAIState"}, {"type": "Enemy"}, {"type": "ClipPlayer"}]})";
    auto withId = [&](const std::string& id) {
        std::string text = enemy;
        // The search restarts at the front after each replacement and ends because the ids are
        // digits only. It is case-sensitive, so the "Id" in IdleAIState stays as it is.
        for (size_t at = text.find("ID"); at != std::string::npos; at = text.find("ID"))
            text.replace(at, 2, id);
        return text;
    };
    return R"({"objects": [
        {"id": 1, "template": "Templates/Level", "overrides": {"Game": {"_debug": true}}},
        {"id": 3, "name": "Start", "components": [{"type": "StartLevel"}]},
        {"id": 40, "name": "Broken", "components": [{"type": "Enemy"}]},
        {"id": 41, "name": "Good", )" +
           withId("41") + R"(,
        {"id": 42, "name": "Asleep", "active": false, )" +
           withId("42") + R"(,
        {"id": 50, "name": "Exit", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
                                                  {"type": "FinishLevel"}]}]})";
}

class EnemyInLevelTest : public game::testing::GameTest {};

TEST_F(EnemyInLevelTest, GameStartsEveryActiveEnemyAndABadOneDoesNotStopTheLevelFromBeingWon) {
    auto roots = engine::SceneFile::Parse(Level(), "level")->Instantiate(engine, nullptr);
    auto brainOf = [&](const char* name) {
        return game::testing::FindByName(roots, name)->GetComponent<AIBrain>();
    };
    ASSERT_NE(brainOf("Good")->GetActiveState(), nullptr);
    EXPECT_EQ(brainOf("Good")->GetActiveState()->TypeName(), "IdleAIState");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Enemy 'Broken' is left out"));
    // A subscriber on the exit shows that the start-up got as far as wiring it despite the error
    // about "Broken".
    EXPECT_TRUE(engine.FindObjectOfType<FinishLevel>()->onFinish.HasSubscribers())
        << "the exit is still wired";

    game::testing::FindByName(roots, "Asleep")->SetActive(true);
    Run(0.5f);
    // Waking the object does not start it: the brain still has no state after these frames.
    EXPECT_EQ(brainOf("Asleep")->GetActiveState(), nullptr)
        << "an enemy inactive at the start is never started";
}

}  // namespace
}  // namespace game::AI
