// The overlap test of two turned boxes that trigger boxes use.
#include "platform/physics/BoxOverlap.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>

namespace engine {
namespace {

struct OverlapCase {
    const char* name;
    btTransform b;  // "a" is a unit cube (half extents 0.5) at the origin, unturned
    btVector3 halfExtentsB;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

btTransform At(btVector3 position, btQuaternion rotation) {
    return btTransform(rotation, position);
}

btTransform At(btVector3 position, btVector3 axis = {0, 1, 0}, float radians = 0.0f) {
    return At(position, btQuaternion(axis, radians));
}

const btVector3 kHalfCube(0.5f, 0.5f, 0.5f);
constexpr float kQuarterTurn = SIMD_HALF_PI / 2;  // 45 degrees
const btVector3 kDiagonalXY = btVector3(1, 1, 0).normalized();
const btVector3 kDiagonalXYZ = btVector3(1, 1, 1).normalized();
// Turns the cube's z axis onto the diagonal.
const btQuaternion kFaceToCorner = btQuaternion(btVector3(-1, 1, 0), std::acos(1 / std::sqrt(3.0f)));
// A quarter turn about z takes the cube's x edges along (1, -1, 0); tipped 45 degrees about
// that edge, its y and z axes lean out of the xy-plane.
const btQuaternion kCrossedEdges =
    btQuaternion(btVector3(0, 0, 1), -kQuarterTurn) * btQuaternion(btVector3(1, 0, 0), kQuarterTurn);

class BoxOverlaps : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(BoxOverlaps, MatchWhetherTheBoxesShareAnyPoint) {
    const OverlapCase& c = GetParam();
    const btTransform a = At({0, 0, 0});
    EXPECT_EQ(BoxesOverlap(a, kHalfCube, c.b, c.halfExtentsB), c.overlaps);
    EXPECT_EQ(BoxesOverlap(c.b, c.halfExtentsB, a, kHalfCube), c.overlaps);
}

const OverlapCase kOverlapCases[] = {
    {"OneInsideTheOther", At({0.1f, 0, 0}), {2, 2, 2}, true},
    {"ApartAlongAnAxis", At({1.1f, 0, 0}), kHalfCube, false},
    {"FacesTouching", At({1, 0, 0}), kHalfCube, true},
    {"ThinSlabJustBelow", At({0, -0.6f, 0}), {3, 0.05f, 3}, false},
    {"ThinSlabCrossing", At({0, -0.45f, 0}), {3, 0.1f, 3}, true},
    // A cube turned 45 degrees about y reaches 0.707 along x: its corner edge enters, or not.
    {"TurnedCornerIn", At({1.15f, 0, 0}, {0, 1, 0}, kQuarterTurn), kHalfCube, true},
    {"TurnedCornerOut", At({1.25f, 0, 0}, {0, 1, 0}, kQuarterTurn), kHalfCube, false},
    // Turned 45 degrees about y and lying along the diagonal of x and z, the cube's closest
    // side is its face; only the turned cube's own face axis separates them.
    {"TurnedFaceApart", At({0.92f, 0, 0.92f}, {0, 1, 0}, kQuarterTurn), kHalfCube, false},
    // A face turned toward the unit cube's corner, which lies 0.866 out along the diagonal:
    // only that face's own axis separates them, when the centres lie more than 1.366 apart.
    {"FaceOverACornerApart", At(kDiagonalXYZ * 1.42f, kFaceToCorner), kHalfCube, false},
    {"FaceOverACornerCrossing", At(kDiagonalXYZ * 1.32f, kFaceToCorner), kHalfCube, true},
    // Turned so that an edge of it crosses the unit cube's upright edge at (0.5, 0.5), the two
    // edges are the closest features (each 0.707 out along the diagonal of x and y): only
    // their cross product separates the cubes, when the centres lie more than 1.414 apart.
    {"CrossedEdgesApart", At(kDiagonalXY * 1.5f, kCrossedEdges), kHalfCube, false},
    {"CrossedEdgesCrossing", At(kDiagonalXY * 1.35f, kCrossedEdges), kHalfCube, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, BoxOverlaps, ::testing::ValuesIn(kOverlapCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether Bullet's own box-box contact test, which triggers used before, finds a point at or
// below zero distance.
bool BulletFindsContact(btCollisionDispatcher& dispatcher, const btTransform& a, const btBoxShape& boxA,
                        const btTransform& b, const btBoxShape& boxB) {
    btCollisionObject objectA, objectB;
    objectA.setCollisionShape(const_cast<btBoxShape*>(&boxA));
    objectB.setCollisionShape(const_cast<btBoxShape*>(&boxB));
    const btCollisionObjectWrapper wrapperA(nullptr, &boxA, &objectA, a, -1, -1);
    const btCollisionObjectWrapper wrapperB(nullptr, &boxB, &objectB, b, -1, -1);
    btCollisionAlgorithm* algorithm =
        dispatcher.findAlgorithm(&wrapperA, &wrapperB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    btManifoldResult result(&wrapperA, &wrapperB);
    algorithm->processCollision(&wrapperA, &wrapperB, btDispatcherInfo(), &result);
    btManifoldArray manifolds;
    algorithm->getAllContactManifolds(manifolds);
    bool found = false;
    for (int m = 0; m < manifolds.size(); ++m)
        for (int p = 0; p < manifolds[m]->getNumContacts(); ++p)
            found = found || manifolds[m]->getContactPoint(p).getDistance() <= 0.0f;
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return found;
}

TEST(BoxOverlap, AgreesWithBulletsBoxContactTestOnRandomPairs) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), extent(0.05f, 1.5f);
    auto vector = [&](auto& distribution) {
        return btVector3(distribution(random), distribution(random), distribution(random));
    };
    auto turn = [&] {
        return btQuaternion(unit(random), unit(random), unit(random), unit(random)).normalized();
    };
    int overlapping = 0;
    for (int i = 0; i < 3000; ++i) {
        const btBoxShape boxA(vector(extent)), boxB(vector(extent));
        const btTransform a(turn(), vector(unit) * 2.0f), b(turn(), vector(unit) * 2.0f);
        const bool expected = BulletFindsContact(dispatcher, a, boxA, b, boxB);
        ASSERT_EQ(BoxesOverlap(a, boxA.getHalfExtentsWithMargin(), b, boxB.getHalfExtentsWithMargin()), expected)
            << "pair " << i;
        overlapping += expected;
    }
    EXPECT_GT(overlapping, 300);  // both answers are well represented
    EXPECT_LT(overlapping, 2700);
}

}  // namespace
}  // namespace engine
