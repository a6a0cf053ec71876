/*
 * Checks how enemies notice a target, at two levels. View cones and trigger colliders report
 * tagged objects through onFinded and onLose, which the fixture records by name. The enemy's
 * finder state then filters such reports by tag and by whether it already has a target. The cone
 * tests place the prey and step frames, the trigger tests move bodies in and out of a sphere, and
 * the finder state tests hand reports in directly.
 */
#include <cmath>

#include "game/ai/ColliderTriggerBase.h"
#include "game/ai/Enemy.h"
#include "game/ai/FindEnemyAIState.h"
#include "game/ai/SectorFindEnemyTrigger.h"
#include "tests/game/ai/AITestSupport.h"

namespace game::AI {
namespace {

using engine::Vec3;

class FinderTest : public testing::AITest {
protected:
    // Counts what a finder reports.
    void Count(FindEnemyTriggerBase& finder) {
        // Every report adds an entry, even for the same object, so the lists show how often a
        // finder reports as well as whom.
        finder.onFinded.Subscribe([this](TagAIHolder* h) { found.push_back(h->gameObject().name()); });
        finder.onLose.Subscribe([this](TagAIHolder* h) { lost.push_back(h->gameObject().name()); });
    }
    std::vector<std::string> found;
    std::vector<std::string> lost;
};

// The eye stands at the origin facing +z, so `prey` is also the offset from the eye. `found` and
// `lost` are separate results: both, one or neither may hold in a frame.
struct ConeCase {
    const char* name;
    Vec3 prey;
    float distanceVision;
    float distanceLost;
    bool found;
    bool lost;
};

// At `degrees` off the eye's forward (+z) in the horizontal plane, `distance` away.
Vec3 Bearing(float degrees, float distance) {
    // The angle is measured from +z toward +x: 0 degrees at distance 3 gives (0, 0, 3) and 90
    // degrees gives (3, 0, 0).
    float a = degrees * engine::kDeg2Rad;
    return {distance * std::sin(a), 0.0f, distance * std::cos(a)};
}

class ViewConeTest : public FinderTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(ViewConeTest, SeesWithinTheStrictDistanceAndHalfAngleInThreeDimensionsAndLosesBeyondTheLostDistance) {
    const ConeCase& c = GetParam();
    // An `_angleVision` of 90 is the full opening, so sight reaches 45 degrees to either side of
    // forward.
    Spawn(R"({"id": 1, "name": "Eye", "components": [{"type": "SectorFindEnemyTrigger", "fields": {
                "_original": 1, "_target": 2, "_angleVision": 90, "_activated": true,
                "_distanceVision": )" +
          std::to_string(c.distanceVision) + R"(, "_distanceLost": )" + std::to_string(c.distanceLost) +
          R"(}}]},
             {"id": 2, "name": "Prey", "components": [{"type": "TagAIHolder", "fields": {"_tagAI": "Player"}}]})");
    // The prey is placed before the first frame runs, so the single step below judges this
    // position only.
    Object("Prey").transform().SetPosition(c.prey);
    Count(Get<SectorFindEnemyTrigger>("Eye"));
    engine.Step(testing::kFrame);
    EXPECT_EQ(found.size(), c.found ? 1u : 0u);
    EXPECT_EQ(lost.size(), c.lost ? 1u : 0u);
}

// Sight needs a distance below the first number, loss one above the second; between 5 and 8, both
// ends included, nothing is reported. (0, 4, 2) is only 4.47 m away but 63 degrees above forward,
// so it is not seen, while (0, -1, 4) is 14 degrees below and is. In the last case 4 is below 5
// and above 3, so one frame reports both.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ViewConeTest,
    ::testing::Values(ConeCase{"JustWithinSight", {0, 0, 4.99f}, 5, 8, true, false},
                      ConeCase{"AtTheSightDistance", {0, 0, 5}, 5, 8, false, false},
                      ConeCase{"AtTheLostDistance", {0, 0, 8}, 5, 8, false, false},
                      ConeCase{"JustBeyondTheLostDistance", {0, 0, 8.01f}, 5, 8, false, true},
                      ConeCase{"JustInsideHalfTheAngle", Bearing(44.9f, 3), 5, 8, true, false},
                      ConeCase{"JustOutsideHalfTheAngle", Bearing(45.1f, 3), 5, 8, false, false},
                      ConeCase{"Behind", {0, 0, -2}, 5, 8, false, false},
                      ConeCase{"FarAboveTheForwardDirection", {0, 4, 2}, 5, 8, false, false},
                      ConeCase{"SlightlyBelow", {0, -1, 4}, 5, 8, true, false},
                      ConeCase{"LostAndSeenInOneFrame", {0, 0, 4}, 5, 3, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinderTest, AViewConeWithoutATargetWatchesTheOnePlayerCharacterAndReportsItEveryFrame) {
    Spawn(R"({"id": 1, "name": "Eye", "components": [{"type": "SectorFindEnemyTrigger", "fields": {
                "_original": 1, "_angleVision": 90, "_activated": true, "_distanceVision": 5, "_distanceLost": 8}}]},
             {"id": 2, "name": "Hero", "position": [0, 0, 3], "components": [
                {"type": "Character"}, {"type": "TagAIHolder", "fields": {"_tagAI": "Player"}}]})");
    auto& eye = Get<SectorFindEnemyTrigger>("Eye");
    Count(eye);
    // Three frames give three entries: the cone reports what it sees in every frame, not only when
    // it first comes into view.
    Run(3 * testing::kFrame);
    EXPECT_EQ(eye.Target(), &Object("Hero"));
    EXPECT_EQ(found, (std::vector<std::string>{"Hero", "Hero", "Hero"}));
}

// A trigger sphere "Sense" at the origin and three bodies far from it: "Prey" with the
// player's tag, "Stranger" with another tag and "Limb", a collider whose tag is on its parent.
std::string TriggerScene(bool activated, bool once) {
    return R"({"id": 1, "name": "Sense", "components": [
                {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
                {"type": "ColliderTriggerBase", "fields": {"_activated": )" +
           std::string(activated ? "true" : "false") + R"(, "_once": )" + (once ? "true" : "false") + R"(}}]},
             {"id": 2, "name": "Prey", "position": [20, 0, 0], "components": [
                {"type": "BoxCollider"}, {"type": "TagAIHolder", "fields": {"_tagAI": "Player"}}]},
             {"id": 3, "name": "Stranger", "position": [-20, 0, 0], "components": [
                {"type": "BoxCollider"}, {"type": "TagAIHolder", "fields": {"_tagAI": "Stranger"}}]},
             {"id": 4, "name": "Tagged", "position": [0, 0, 20], "components": [
                {"type": "TagAIHolder", "fields": {"_tagAI": "Player"}}]},
             {"id": 5, "name": "Limb", "parent": 4, "components": [{"type": "BoxCollider"}]})";
}

class TriggerFinderTest : public FinderTest {
protected:
    ColliderTriggerBase& Sense(bool activated, bool once) {
        Spawn(TriggerScene(activated, once));
        auto& sense = Get<ColliderTriggerBase>("Sense");
        // This has to be EXPECT, since ASSERT can't be used in a function that returns a value.
        // Counting begins after Init, so the lists hold only what the test itself brings about.
        EXPECT_TRUE(sense.Init());
        Count(sense);
        return sense;
    }
    void MoveTo(const std::string& name, Vec3 position) {
        Object(name).transform().SetPosition(position);
        // The move is a jump, so some frames must pass before the overlap is noticed and its
        // trigger events arrive.
        Run(0.1f);
    }
};

TEST_F(TriggerFinderTest, ReportsATaggedColliderEnteringAndLeavingButNotOneTaggedOnlyOnItsParent) {
    Sense(true, false);
    MoveTo("Prey", {0.5f, 0, 0});
    // Only the limb itself moves; its tagged parent stays at z = 20. The limb's collider enters
    // the sphere without a tag of its own and so adds nothing to the list.
    MoveTo("Limb", {0, 0, 0.5f});
    MoveTo("Prey", {20, 0, 0});
    EXPECT_EQ(found, (std::vector<std::string>{"Prey"}));
    EXPECT_EQ(lost, (std::vector<std::string>{"Prey"}));
}

TEST_F(TriggerFinderTest, ANotActivatedFinderKeepsItsColliderOffAndReportsNothing) {
    ColliderTriggerBase& sense = Sense(false, false);
    // With the collider off there is no overlap to report, which is why the prey's arrival below
    // goes unnoticed.
    EXPECT_FALSE(sense.GetComponent<engine::Collider>()->enabled());
    MoveTo("Prey", {0.5f, 0, 0});
    EXPECT_TRUE(found.empty());
}

TEST_F(TriggerFinderTest, AOnceFinderSwitchesOffAfterItsFirstReportWhateverTheTag) {
    ColliderTriggerBase& sense = Sense(true, true);
    // The stranger lacks the player's tag but still uses up the one report, because the trigger
    // doesn't choose between tags; the finder state does that.
    MoveTo("Stranger", {-0.5f, 0, 0});
    EXPECT_FALSE(sense.Activated());
    // The prey enters after the switch-off, so the list still holds the stranger alone.
    MoveTo("Prey", {0.5f, 0, 0});
    EXPECT_EQ(found, (std::vector<std::string>{"Stranger"}));
}

// An enemy whose finder state hunts the player's tag through the trigger "Sense" below it.
std::string HuntingEnemy(bool detachFinders) {
    // "Prey", "Stranger" and "Twin" have no colliders, so the trigger can't find them by itself.
    // The tests report them through CheckFindedTarget, which fixes the order of the reports.
    return R"({"id": 10, "name": "Enemy", "position": [0, 0, 0], "components": [
                {"type": "NavmeshMoverAI", "fields": {"_move": {"clip": "EnemyWalk"}, "_idle": {"clip": "EnemyIdle"}}},
                {"type": "AIBrain", "fields": {"_moverAI": 10, "_findEnemyAIState": 10}},
                {"type": "FindEnemyAIState", "fields": {"_tags": ["Player"], "_resetTriggesrParentOnStart": )" +
           std::string(detachFinders ? "true" : "false") + R"(}},
                {"type": "IdleAIState"}, {"type": "Enemy"}]},
             {"id": 11, "name": "Body", "parent": 10, "components": [{"type": "ClipPlayer"}]},
             {"id": 1, "name": "Sense", "parent": 10, "position": [0, 0, 2], "components": [
                {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
                {"type": "ColliderTriggerBase", "fields": {"_activated": true}}]},
             {"id": 2, "name": "Prey", "components": [{"type": "TagAIHolder", "fields": {"_tagAI": "Player"}}]},
             {"id": 3, "name": "Stranger", "components": [{"type": "TagAIHolder", "fields": {"_tagAI": "Stranger"}}]},
             {"id": 4, "name": "Twin", "components": [{"type": "TagAIHolder", "fields": {"_tagAI": "Player"}}]})";
}

TEST_F(FinderTest, TheFinderStateTakesTheFirstHunterOfItsTagsAndIgnoresEveryReportWhileItHasATarget) {
    Spawn(HuntingEnemy(false));
    ASSERT_TRUE(Get<Enemy>("Enemy").Init());
    auto& state = Get<FindEnemyAIState>("Enemy");
    std::vector<engine::GameObject*> reported;
    state.onFinded.Subscribe([&](engine::GameObject* o) { reported.push_back(o); });
    state.Activate();
    auto& sense = Get<ColliderTriggerBase>("Sense");
    // The stranger is dropped for its tag and the prey is taken. The twin carries the same tag as
    // the prey, so only the target already held can keep it out.
    sense.CheckFindedTarget(Object("Stranger"));
    sense.CheckFindedTarget(Object("Prey"));
    sense.CheckFindedTarget(Object("Twin"));
    EXPECT_EQ(reported, (std::vector<engine::GameObject*>{&Object("Prey")}));
    EXPECT_EQ(state.Target(), &Object("Prey"));
    // No frame is stepped after this, so the twin's second report meets a state that has just been
    // switched off.
    state.Deactivate();
    sense.CheckFindedTarget(Object("Twin"));
    EXPECT_EQ(reported.size(), 1u) << "an inactive finder state drops reports";
}

TEST_F(FinderTest, DetachedFindersStayPutAndAreLetGoWhenTheEnemyGoes) {
    Spawn(HuntingEnemy(true));
    ASSERT_TRUE(Get<Enemy>("Enemy").Init());
    auto& sense = Get<ColliderTriggerBase>("Sense");
    EXPECT_EQ(sense.transform().parent(), nullptr);
    // If the trigger were still a child it would move along to (5, 0, 2).
    Object("Enemy").transform().SetPosition({5, 0, 0});
    EXPECT_EQ(sense.transform().position(), (Vec3{0, 0, 2}));
    // This test doesn't count reports, so the one subscriber is the enemy's own.
    EXPECT_EQ(sense.onFinded.SubscriberCount(), 1u);
    engine.Destroy(Object("Enemy"));
    // The detached trigger isn't destroyed along with its former parent. It therefore remains
    // usable here, and a subscription not given back would still show in its count.
    engine.Step(testing::kFrame);
    EXPECT_EQ(sense.onFinded.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace game::AI
