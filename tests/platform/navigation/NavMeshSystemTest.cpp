/*
 * Checks the system that gives a loaded scene its navigation mesh and answers path queries on it.
 * Loading a scene builds the mesh or takes one kept from before; a scene without walkable ground,
 * or one too large for the grid, has none, and paths are then Invalid. CalculatePath is static and
 * works on whatever mesh is current, so the same two points give different answers as scenes come
 * and go. After a change to the colliders the tests call Rebuild themselves.
 */
#include <gtest/gtest.h>

#include "NavSceneTest.h"

namespace engine::navtest {
namespace {

using NavMeshSystemTest = NavSceneTest;

// In the Courtyard these lie on either side of the wall, so the number of corners tells whether
// the wall is in the mesh: three or more with it, two without. The Cellar's ghost also stands at
// kNorth.
const Vec3 kNorth{-6, 0, 5}, kSouth{-6, 0, -5};

TEST_F(NavMeshSystemTest, LoadingASceneBuildsItsMeshAndPathsGoAroundTheWall) {
    Load("Courtyard");
    ASSERT_NE(System().mesh(), nullptr);

    NavPath path = NavMeshSystem::CalculatePath(kNorth, kSouth);
    // Complete only if the inactive, the disabled and the trigger blockers in the gap were left out.
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // Start, end and at least one bend between them.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(HorizontalDistance(path.corners.front(), kNorth), 0.1f);
    EXPECT_LT(HorizontalDistance(path.corners.back(), kSouth), 0.1f);
    for (size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_FALSE(CrossesCourtyardWall(path.corners[i - 1], path.corners[i])) << "segment " << i;
}

TEST_F(NavMeshSystemTest, ASceneWithoutWalkableGroundHasNoMeshAndNoPaths) {
    Load("Cellar");
    EXPECT_EQ(System().mesh(), nullptr);
    NavPath path = NavMeshSystem::CalculatePath(kNorth, kSouth);
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a scene without navigation is not a fault";

    NavMeshAgent& ghost = Agent("Ghost");
    EXPECT_FALSE(ghost.SetDestination(kSouth));
    Steps(10);
    // Without a mesh the agent is neither snapped nor moved; it stays exactly where the scene put
    // it.
    EXPECT_EQ(ghost.transform().position(), kNorth);
    EXPECT_FALSE(ghost.hasPath());
}

// Estate: a 20 m floor and a walkable terrace 9 km away, which would need a grid of 8e8 cells.
TEST_F(NavMeshSystemTest, ALevelBeyondTheGridBoundHasNoMeshAndAnErrorNamingTheSceneAndTheCollider) {
    Load("Estate");
    EXPECT_EQ(System().mesh(), nullptr);
    EXPECT_EQ(NavMeshSystem::CalculatePath(kNorth, kSouth).status, NavPathStatus::Invalid);
    std::vector<std::string> errors = log.Errors();
    // Exactly one: the load reports the problem, and the path query above adds no error of its
    // own.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("Scene 'Estate': the walkable area needs a navigation grid of"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("collider 'Far Terrace' reaches farthest out"), std::string::npos) << errors[0];
}

TEST_F(NavMeshSystemTest, PathsAreInvalidBeforeAnyNavigationExists) {
    // No scene has been loaded, so the system does not exist yet, and the static query must cope
    // with that.
    EXPECT_EQ(engine.FindSystem<NavMeshSystem>(), nullptr);
    EXPECT_EQ(NavMeshSystem::CalculatePath(kNorth, kSouth).status, NavPathStatus::Invalid);
}

TEST_F(NavMeshSystemTest, RebuildTakesInTheCollidersAsTheyAreNowAndAgentsKeepTheirCourse) {
    Load("Courtyard");
    NavMeshAgent& ghost = Agent("Ghost");
    ASSERT_TRUE(ghost.SetDestination({6, 0, -5}));
    Steps(25);
    ASSERT_GT(ghost.velocity().Magnitude(), 3.0f);

    engine.FindObject("Wall")->SetActive(false);
    System().Rebuild();
    EXPECT_EQ(NavMeshSystem::CalculatePath(kNorth, kSouth).corners.size(), 2u) << "the wall is gone";
    // Checked before another frame is stepped, so it is Rebuild itself that must leave the agent
    // its path and its velocity.
    EXPECT_TRUE(ghost.hasPath());
    EXPECT_GT(ghost.velocity().Magnitude(), 3.0f);

    Vec3 before = ghost.transform().position();
    Steps(1);
    // At more than 3 m/s a frame of 0.02 s covers over 0.06 m, so 0.05 m tells walking on from
    // starting again at rest.
    EXPECT_GT(HorizontalDistance(before, ghost.transform().position()), 0.05f) << "it walks on";
}

TEST_F(NavMeshSystemTest, AnAgentOfANewlyLoadedSceneStandsOnThatScenesMesh) {
    Load("Courtyard");
    // The loft's ghost stands 3 m above a spot of the courtyard floor, close enough to snap down
    // onto the old mesh had it been placed before the loft's own was built.
    Load("Loft");
    NavMeshAgent& ghost = Agent("Ghost");
    // A height of 0 here would mean that the agent had been put on the courtyard's floor.
    EXPECT_NEAR(ghost.transform().position().y, 3.0f, 0.1f);
    EXPECT_TRUE(ghost.SetDestination({-4, 3, 7}));
    EXPECT_EQ(ghost.pathStatus(), NavPathStatus::Complete);
    EXPECT_EQ(NavMeshSystem::CalculatePath(kNorth, kSouth).status, NavPathStatus::Invalid)
        << "the courtyard's mesh went with its scene";
}

TEST_F(NavMeshSystemTest, ASceneLoadedAgainTakesTheMeshBuiltForItsGeometryAndOtherGeometryGetsItsOwn) {
    Load("Courtyard");
    // Kept only to compare addresses: the same pointer after a later load means that the mesh was
    // reused.
    const NavMesh* courtyard = System().mesh();
    ASSERT_NE(courtyard, nullptr);
    Load("Courtyard");
    EXPECT_EQ(System().mesh(), courtyard) << "the same geometry is not built again";

    Load("Cellar");
    EXPECT_EQ(System().mesh(), nullptr) << "a scene without ground has no mesh, even with one kept";
    EXPECT_EQ(NavMeshSystem::CalculatePath(kNorth, kSouth).status, NavPathStatus::Invalid);

    Load("Courtyard");
    // The kept mesh outlasts a scene that has none, and it serves paths again once its own
    // geometry is back.
    EXPECT_EQ(System().mesh(), courtyard);
    EXPECT_EQ(NavMeshSystem::CalculatePath(kNorth, kSouth).status, NavPathStatus::Complete);

    // The scene is still the Courtyard but its colliders differ, so the kept mesh no longer fits.
    // A reuse decided by scene name alone would return the path with the bend.
    engine.FindObject("Wall")->SetActive(false);
    System().Rebuild();
    EXPECT_EQ(NavMeshSystem::CalculatePath(kNorth, kSouth).corners.size(), 2u)
        << "a change of the colliders builds anew";

    // The mesh must change for agents and path queries alike: the ghost finds a way in the loft,
    // while the courtyard's points no longer lie on any mesh.
    Load("Loft");
    NavMeshAgent& ghost = Agent("Ghost");
    EXPECT_TRUE(ghost.SetDestination({-4, 3, 7}));
    EXPECT_EQ(NavMeshSystem::CalculatePath(kNorth, kSouth).status, NavPathStatus::Invalid);
}

}  // namespace
}  // namespace engine::navtest
