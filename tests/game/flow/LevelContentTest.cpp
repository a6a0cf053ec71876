/*
 * Loads each scene of the build list except the boot scene and checks that a player could get
 * through it. One test looks for logged warnings and for scenes that lead to something the build
 * lacks; the other looks for walkable ground under the start and the exits. Both go through Enter,
 * which stores a fitting level number before the scene loads.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/DoorsManager.h"
#include "game/flow/FinishLevel.h"
#include "game/flow/Game.h"
#include "game/flow/LevelNames.h"
#include "game/flow/PrefsKeys.h"
#include "game/flow/StartLevel.h"
#include "game/flow/TableKeys.h"
#include "game/world/LevelDoor.h"
#include "platform/navigation/NavMeshSystem.h"
#include "tests/game/flow/LevelFlowFixture.h"

namespace game {
namespace {

using engine::LogLevel;

// Every scene of the build but the boot scene, as the road reaches it.
class SceneContentTest : public testing::LevelFlowFixture, public ::testing::WithParamInterface<std::string> {
protected:
    bool Built(const std::string& scene) const { return std::ranges::count(engine.BuildList(), scene) > 0; }
    void Enter(const std::string& scene) {
        // "Level 7" stores 6, the state just before that level is won. The lobby's name holds no
        // number and parses to 0, so it gets the number just below the first door's level.
        const int number = ParseNamberLevel(scene);
        engine::Prefs::SetInt(PREFS_LEVEL_NUMBER,
                              number > 0 ? number - 1 : DoorsManager::kFirstDoorLevel - 1);
        engine.System<engine::NavMeshSystem>();
        StartIn(scene);
        Run(0.5f);
    }
    // Whether the mesh has ground under `point`: not far below it and not beside it.
    static bool OnMesh(const engine::NavMesh& mesh, engine::Vec3 point) {
        // Ground 1.2 straight below the point passes; ground 0.6 to its side is found by the
        // search but fails the flat distance limit of 0.5.
        auto ground = mesh.SamplePosition(point, 1.5f);
        return ground &&
               engine::Vec3::Distance({ground->x, 0.0f, ground->z}, {point.x, 0.0f, point.z}) < 0.5f;
    }
};

// Called while the tests are being registered, before a fixture or its engine exists, hence the
// static loader instead of the engine's own list.
std::vector<std::string> PlayedScenes() {
    std::vector<std::string> scenes = engine::Content::LoadBuildList();
    std::erase(scenes, std::string(SCENE_BOOT));
    return scenes;
}

TEST_P(SceneContentTest, LoadsWithoutAWarningAndItsReferencesResolve) {
    Enter(GetParam());
    ASSERT_EQ(engine.ActiveSceneName(), GetParam());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0)
        << ::testing::PrintToString(log.Errors());
    Game& game = *Find<Game>();
    if (game.IsLobby()) {
        const TableKeys& table = *Find<TableKeys>();
        for (const auto& door : Find<DoorsManager>()->Doors()) {
            ASSERT_NE(door.Get(), nullptr);
            // Doors past the finish number may lead to levels that are not built: with a finish
            // number of 10, door 11 is not checked.
            const bool reachable = door->Number() <= table.NumberFinishGame();
            EXPECT_TRUE(!reachable || Built(LevelSceneName(door->Number())))
                << "door " << door->Number() << " leads nowhere";
        }
    } else {
        EXPECT_TRUE(Built(game.NextLevelScene())) << "'" << game.NextLevelScene() << "' after " << GetParam();
    }
}

TEST_P(SceneContentTest, ItsNavigationMeshCoversThePlayersStartAndEveryExit) {
    Enter(GetParam());
    const engine::NavMesh* mesh = engine.FindSystem<engine::NavMeshSystem>()->mesh();
    ASSERT_NE(mesh, nullptr) << GetParam() << " has no walkable ground";
    const engine::Vec3 start = Find<StartLevel>()->transform().position();
    EXPECT_TRUE(OnMesh(*mesh, start)) << "the start of " << GetParam();
    std::vector<engine::Vec3> exits;
    for (FinishLevel* exit : engine.FindObjectsOfType<FinishLevel>(true))
        exits.push_back(exit->transform().position());
    if (Find<Game>()->IsLobby()) {
        // The point is given in the door's own space, so it stays on the same side of a door that
        // is turned.
        for (LevelDoor* door : engine.FindObjectsOfType<LevelDoor>(true))
            exits.push_back(door->transform().TransformPoint({0.0f, 0.0f, -1.1f}));
    }
    // With no exits the loop below would pass without having checked anything.
    ASSERT_FALSE(exits.empty()) << GetParam() << " has no way out";
    for (const engine::Vec3& exit : exits) {
        EXPECT_TRUE(OnMesh(*mesh, exit)) << GetParam() << ": the exit at " << exit.x << ", " << exit.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Build, SceneContentTest, ::testing::ValuesIn(PlayedScenes()), [](const auto& info) {
    std::string name = info.param;
    // Test names may not contain spaces, so "Level 7" becomes "Level7".
    std::erase(name, ' ');
    return name;
});

}  // namespace
}  // namespace game
