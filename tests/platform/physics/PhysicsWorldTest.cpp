// Trigger contacts as the physics step reports them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "PhysicsTestSupport.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::physicstest {
namespace {

// ---------------------------------------------------------------- which pairs report

// "a" is made first, then "b"; they overlap from the start.
struct PairCase {
    const char* name;
    // Takes the fixture itself, so that a case can call its public builders. The expected events
    // depend on "a" being created before "b".
    std::function<void(PhysicsTest&)> build;
    bool reports;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure.
// Without it, the struct would be shown as raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactPairs, OverlapReportsEnterThenStayToBothSidesOrNothing) {
    GetParam().build(*this);
    // Three steps give one Enter and two Stays. For a silent pair they also show that nothing
    // arrives late.
    Steps(3);
    if (GetParam().reports) {
        // Within a pair, the side whose collider was made first hears first, in each step.
        EXPECT_EQ(Take(), (Events{"a Enter b", "b Enter a", "a Stay b", "b Stay a", "a Stay b", "b Stay a"}));
    } else {
        EXPECT_EQ(Take(), Events{});
    }
}

const PairCase kPairCases[] = {
    {"TriggerAndDynamicBody",
     [](PhysicsTest& t) {
         t.BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
         t.Body(t.BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}));
     },
     true},
    {"TriggerAndTrigger",
     [](PhysicsTest& t) {
         t.BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
         // Both are static: "a" ends at x = 1 and "b" starts at 0.5. Two triggers report to each
         // other without a rigidbody on either side.
         t.BoxAt("b", {1.5f, 0, 0}, {2, 2, 2}, true);
     },
     true},
    {"TriggerAndKinematicBody",
     [](PhysicsTest& t) {
         t.BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
         // "b" spans y = 0.5 to 1.5 and so dips into the top half of "a". A kinematic body counts
         // as well as a dynamic one.
         t.Body(t.BoxAt("b", {0, 1, 0}, {1, 1, 1})).SetKinematic(true);
     },
     true},
    {"TriggerAndCharacterController",
     [](PhysicsTest& t) {
         t.BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
         GameObject& b = t.Object("b", {0, 1.2f, 0});
         b.AddComponent<CharacterController>();
         // Object() adds no log, unlike BoxAt(), so without this line the "b" half of the events
         // would be missing.
         b.AddComponent<ContactLog>();
     },
     true},
    {"TriggerAndSphereOnAChildOfABody",
     [](PhysicsTest& t) {
         t.BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
         // The body's own origin is far from the trigger, at x = 5. Just the child's sphere,
         // centred 0.2 outside the face at x = 1, touches it, and the events must name the child
         // and not the root.
         GameObject& root = t.Object("root", {5, 0, 0});
         t.Body(root);
         GameObject& b = t.Object("b", {1.2f, 0, 0}, &root.transform());
         b.AddComponent<SphereCollider>();
         b.AddComponent<ContactLog>();
     },
     true},
    {"SolidAndDynamicBody",
     [](PhysicsTest& t) {
         // The boxes overlap, but neither is a trigger, so the trigger hooks stay silent.
         t.BoxAt("a", {0, 0, 0}, {2, 2, 2});
         t.Body(t.BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}));
     },
     false},
    {"TriggerAndSolidOnTheSameObject",
     [](PhysicsTest& t) {
         GameObject& a = t.BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
         // Trigger and sphere share one object, and an object does not report contacts with
         // itself.
         a.AddComponent<SphereCollider>();
     },
     false},
    {"TriggerChildAndSolidOfTheSameBody",
     [](PhysicsTest& t) {
         GameObject& a = t.BoxAt("a", {0, 0, 0}, {1, 1, 1});
         t.Body(a);
         // Once parented, the trigger belongs to the same body as the solid box around which it
         // sits, and colliders of one body don't report each other. The parent is set before the
         // first step, so the pair is never seen as two separate objects.
         t.BoxAt("b", {0, 0, 0}, {2, 2, 2}, true).transform().SetParent(&a.transform());
     },
     false},
    {"TriggerMaskWithoutTheOtherLayer",
     [](PhysicsTest& t) {
         // The trigger's mask leaves out layer 3, where "b" is put below. One side's refusal is
         // enough, although the mask of "b" is left alone.
         t.BoxAt("a", {0, 0, 0}, {2, 2, 2}, true)
             .GetComponent<Collider>()
             ->SetMask(kAllLayers & ~LayerBit(3));
         GameObject& b = t.BoxAt("b", {0, 0, 0}, {1, 1, 1}, true);
         b.SetLayer(3);
     },
     false},
    {"OtherMaskWithoutTheTriggerLayer",
     [](PhysicsTest& t) {
         t.BoxAt("a", {0, 0, 0}, {2, 2, 2}, true).SetLayer(5);
         // The reverse of the case above: here the body's collider accepts layer 0 alone, while
         // the trigger is on layer 5. A pair has to pass both masks.
         t.Body(t.BoxAt("b", {0, 0, 0}, {1, 1, 1}))
             .gameObject()
             .GetComponent<Collider>()
             ->SetMask(LayerBit(0));
     },
     false},
    {"TriggerAndBodyApart",
     [](PhysicsTest& t) {
         t.BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
         // "a" ends at x = 1 and "b" starts at 1.6 - 0.5 = 1.1, which leaves a gap of 0.1.
         t.Body(t.BoxAt("b", {1.6f, 0, 0}, {1, 1, 1}));
     },
     false},
};

// The case name becomes part of the test's name, so it must be unique within the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ContactPairs, ::testing::ValuesIn(kPairCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a contact that ends

// A trigger "a" and a body "b" in contact; then something happens to one of them.
struct EndCase {
    const char* name;
    // Runs between two steps, after the contact has begun. The engine is passed along because
    // objects are destroyed through it.
    std::function<void(Engine&, GameObject& a, GameObject& b)> act;
    Events expected;  // on the next frame
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactEnds : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEnds, ExitReachesTheSidesStillThereOnceAndNothingFollows) {
    GameObject& a = BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& b = BoxAt("b", {0.5f, 0, 0}, {1, 1, 1});
    Body(b);
    Steps(1);
    // Fails early if the contact never began, and empties the log so that what follows holds just
    // the effects of the act.
    ASSERT_EQ(Take(), (Events{"a Enter b", "b Enter a"}));

    GetParam().act(engine, a, b);
    Steps(1);
    EXPECT_EQ(Take(), GetParam().expected);
    // Two more quiet steps show that the exit is not repeated and that no Stay comes after it.
    Steps(2);
    EXPECT_EQ(Take(), Events{});
}

// Disabling, moving or remasking takes effect before the next step's report, so both sides get an
// Exit straight away. Destroying an object is put off to the end of the frame: the pair is still
// in contact during that step, which gives the survivor a Stay and then the Exit, while the object
// on its way out hears neither.
const EndCase kEndCases[] = {
    {"TriggerDisabled",
     [](Engine&, GameObject& a, GameObject&) { a.GetComponent<Collider>()->SetEnabled(false); },
     {"a Exit b", "b Exit a"}},
    {"BodyColliderDisabled",
     [](Engine&, GameObject&, GameObject& b) { b.GetComponent<Collider>()->SetEnabled(false); },
     {"a Exit b", "b Exit a"}},
    {"TriggerObjectDeactivated",
     [](Engine&, GameObject& a, GameObject&) { a.SetActive(false); },
     {"a Exit b", "b Exit a"}},
    {"BodyObjectDeactivated",
     [](Engine&, GameObject&, GameObject& b) { b.SetActive(false); },
     {"a Exit b", "b Exit a"}},
    {"TriggerDestroyed",
     [](Engine& e, GameObject& a, GameObject&) { e.Destroy(a); },
     {"b Stay a", "b Exit a"}},
    {"BodyDestroyed", [](Engine& e, GameObject&, GameObject& b) { e.Destroy(b); }, {"a Stay b", "a Exit b"}},
    {"TriggerMovedAway",
     [](Engine&, GameObject& a, GameObject&) {
         a.transform().SetPosition({10, 0, 0});
     },
     {"a Exit b", "b Exit a"}},
    {"TriggerTurnedSolid",
     [](Engine&, GameObject& a, GameObject&) { a.GetComponent<Collider>()->SetTrigger(false); },
     {"a Exit b", "b Exit a"}},
    {"BodyMovedToALayerTheTriggerIgnores",
     [](Engine&, GameObject& a, GameObject& b) {
         // Changing the mask alone would not end the contact, since "b" is not yet on layer 3. The
         // two changes together make the pair fail the mask test while the boxes still overlap.
         a.GetComponent<Collider>()->SetMask(~LayerBit(3));
         b.SetLayer(3);
     },
     {"a Exit b", "b Exit a"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContactEnds, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Contacts = PhysicsTest;

TEST_F(Contacts, ARemovedComponentColliderOwesItsExitBeforeItGoes) {
    GameObject& a = BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
    BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}, true);
    Steps(1);
    Take();
    // Destroys the collider component and not its object. The log on "a" lives on, so unlike in
    // the case of a destroyed object, "a" still hears the last Stay and the Exit.
    engine.Destroy(*a.GetComponent<Collider>());
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a Stay b", "b Stay a", "a Exit b", "b Exit a"}));
}

TEST_F(Contacts, ReenablingAnOverlappingTriggerReportsTheEnterAgain) {
    GameObject& a = BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
    BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}, true);
    Steps(1);
    Take();
    // No step runs between the two calls, yet the contact is not carried over: the old one ends
    // and a new one begins in the same step, exits first.
    a.GetComponent<Collider>()->SetEnabled(false);
    a.GetComponent<Collider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a Exit b", "b Exit a", "a Enter b", "b Enter a"}));
}

// A listener that counts what is inside it: one exit for each enter, whatever switches it off.
class Occupancy final : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++inside; }
    void OnTriggerExit(Collider&) override { --inside; }
    int inside = 0;
};

TEST_F(Contacts, DeactivatingAListenersObjectEndsItsContactsAndReactivatingStartsThemAgain) {
    GameObject& a = BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
    // The counter sits on the object that gets switched off, so it returns to 0 only if the Exit
    // also reaches components of an inactive object.
    auto& occupancy = a.AddComponent<Occupancy>();
    BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}, true);
    Steps(1);
    ASSERT_EQ(occupancy.inside, 1);
    Take();

    a.SetActive(false);
    Steps(2);
    EXPECT_EQ(Take(), (Events{"a Exit b", "b Exit a"}));
    EXPECT_EQ(occupancy.inside, 0);

    a.SetActive(true);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a Enter b", "b Enter a"}));
    EXPECT_EQ(occupancy.inside, 1);

    // Off and on again without a step in between. The count goes 1, 0, 1; a lost Exit would leave
    // it at 2.
    a.SetActive(false);
    a.SetActive(true);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a Exit b", "b Exit a", "a Enter b", "b Enter a"}));
    EXPECT_EQ(occupancy.inside, 1);
}

TEST_F(Contacts, ATriggerMovedByItsTransformIsSeenAtTheNextStep) {
    GameObject& a = BoxAt("a", {5, 0, 0}, {1, 1, 1}, true);
    Body(BoxAt("b", {0, 0, 0}, {1, 1, 1}));
    Steps(1);
    // The trigger jumps from a gap of 4 units to an overlap of 0.5. Setting the transform reports
    // nothing by itself; the contact is found when the next step runs.
    a.transform().SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Take(), Events{});
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a Enter b", "b Enter a"}));
}

TEST_F(Contacts, ATriggerMovedWithItsParentIsSeenAtTheNextStep) {
    GameObject& holder = Object("holder", {5, 0, 0});
    GameObject& a = BoxAt("a", {5, 0, 0}, {1, 1, 1}, true);
    a.transform().SetParent(&holder.transform());
    Body(BoxAt("b", {0, 0, 0}, {1, 1, 1}));
    // Lets the world settle with the pair apart. The log is not emptied here, so the final check
    // also proves that these steps reported nothing.
    Steps(3);
    // The trigger's own transform is never written to. Its new place comes from the parent alone,
    // and the world has to notice that.
    holder.transform().SetPosition({0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a Enter b", "b Enter a"}));
}

TEST_F(Contacts, ABodyFallingThroughATriggerEntersAndLeaves) {
    BoxAt("a", {0, 0, 0}, {4, 0.5f, 4}, true);
    Body(BoxAt("b", {0, 1, 0}, {0.5f, 0.5f, 0.5f}), true);
    Events all;
    // The top of "b" has to fall from y = 1.25 to below the trigger's underside at -0.25, and 60
    // steps give it 1.2 seconds. How many Stays come in between depends on the fall, so just the
    // first two and last two events are checked.
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        for (auto& e : Take()) all.push_back(e);
    }
    // Guards the indexing below, which would run past the end of an empty log.
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all[0], "a Enter b");
    EXPECT_EQ(all[1], "b Enter a");
    EXPECT_EQ(all[all.size() - 2], "a Exit b");
    EXPECT_EQ(all.back(), "b Exit a");
}

TEST_F(Contacts, OnlyTheTouchedColliderOfABodyIsReported) {
    GameObject& root = Object("root", {0, 0, 0});
    Body(root);
    BoxAt("left", {-3, 0, 0}, {1, 1, 1}).transform().SetParent(&root.transform());
    BoxAt("right", {3, 0, 0}, {1, 1, 1}).transform().SetParent(&root.transform());
    // Spans x = 3 to 4 and so overlaps "right", which ends at 3.5, but is far from "left". Both
    // belong to one body, and the event must name the box that was touched.
    BoxAt("trigger", {3.5f, 0, 0}, {1, 1, 1}, true);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"right Enter trigger", "trigger Enter right"}));
}

TEST_F(Contacts, EachColliderOfABodyInATriggerIsReportedOncePerStep) {
    GameObject& root = Object("root", {0, 0, 0});
    Body(root);
    BoxAt("left", {-0.6f, 0, 0}, {1, 1, 1}).transform().SetParent(&root.transform());
    BoxAt("right", {0.6f, 0, 0}, {1, 1, 1}).transform().SetParent(&root.transform());
    // Spans x = -1.5 to 1.5 and holds both boxes of the body. Contacts are kept per pair of
    // colliders and not per body, so each box gets its own Enter and its own Stay.
    BoxAt("trigger", {0, 0, 0}, {3, 3, 3}, true);
    Steps(2);
    EXPECT_EQ(Take(), (Events{"left Enter trigger", "trigger Enter left", "right Enter trigger",
                              "trigger Enter right", "left Stay trigger", "trigger Stay left",
                              "right Stay trigger", "trigger Stay right"}));
}

TEST_F(Contacts, ATriggerCarriedByAFallingBodyMovesWithIt) {
    GameObject& root = Object("root", {0, 3, 0});
    Body(root, true);
    Box(root, {0.5f, 0.5f, 0.5f});
    BoxAt("a", {0, 3, 0}, {1, 1, 1}, true).transform().SetParent(&root.transform());
    BoxAt("b", {0, 0, 0}, {4, 0.2f, 4});
    // The trigger's underside starts at y = 2.5 and the top of "b" is at 0.1. A tenth of a second
    // is too short to close that gap, so an event here would mean a contact seen too early.
    Steps(5);
    EXPECT_EQ(Take(), Events{});
    Steps(40);
    Events events = Take();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "a Enter b");
    EXPECT_EQ(events[1], "b Enter a");
}

TEST_F(Contacts, PairsAreReportedInTheOrderTheCollidersWereMade) {
    BoxAt("t1", {0, 0, 0}, {3, 3, 3}, true);
    BoxAt("t2", {0, 0, 0}, {3, 3, 3}, true);
    Body(BoxAt("b", {0, 0, 0}, {1, 1, 1}));
    Steps(1);
    // "t1" is the oldest, so its two pairs come first, and in each pair the older collider's side
    // is told before the younger one's.
    EXPECT_EQ(Take(),
              (Events{"t1 Enter t2", "t2 Enter t1", "t1 Enter b", "b Enter t1", "t2 Enter b", "b Enter t2"}));
}

// The world pools a few hundred pairs; a crowd past that is held on the heap and reports the same,
// through the step that makes the pairs and the ones that keep them.
TEST_F(Contacts, MorePairsThanTheWorldPoolsAllReport) {
    // Has to stay above the number of pairs the world pools, or the test no longer reaches the
    // heap.
    constexpr int kPairs = 300;
    for (int i = 0; i < kPairs; ++i) {
        // Pair i covers x - 0.5 to x + 1, and the next begins at x + 2.5. The gap of 1.5 keeps
        // neighbours from touching, so the number of contacts is exactly kPairs.
        const float x = 3.0f * static_cast<float>(i);
        BoxAt("t", {x, 0, 0}, {1, 1, 1}, true);
        Body(BoxAt("b", {x + 0.5f, 0, 0}, {1, 1, 1}));
    }
    Steps(1);
    const Events entered = Take();
    // The objects share two names, so equal strings are counted instead of comparing the order.
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "t Enter b"), kPairs);
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "b Enter t"), kPairs);
    Steps(1);
    const Events stayed = Take();
    EXPECT_EQ(std::count(stayed.begin(), stayed.end(), "t Stay b"), kPairs);
    // One Stay for each side of 300 pairs makes 600, with no room for stray events.
    EXPECT_EQ(stayed.size(), 2u * kPairs);
}

// ---------------------------------------------------------------- changes made by callbacks

class DisableOwnColliderOnEnter final : public Component {
public:
    void OnTriggerEnter(Collider&) override { GetComponent<Collider>()->SetEnabled(false); }
};

TEST_F(Contacts, AColliderDisabledInItsOwnCallbackGetsNoFurtherContacts) {
    GameObject& a = BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
    // Added after the log that BoxAt() puts on the object, and the log still records the Enter
    // that switches the collider off.
    a.AddComponent<DisableOwnColliderOnEnter>();
    BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}, true);
    // "c" ends at x = 0.1 and "b" starts at 0, so these two also touch each other. Their pair has
    // to go on reporting after "a" drops out.
    BoxAt("c", {-0.4f, 0, 0}, {1, 1, 1}, true);
    Steps(1);
    // "a" hears of "b" first and switches off: "b" never learns of the contact, and the
    // contact with "c" is not reported at all.
    EXPECT_EQ(Take(), (Events{"a Enter b", "b Enter c", "c Enter b", "a Exit b"}));
    Steps(2);
    EXPECT_EQ(Take(), (Events{"b Stay c", "c Stay b", "b Stay c", "c Stay b"}));
}

class DestroyOtherAndSpawnOnEnter final : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // Acts on the first Enter alone. The spawned box also enters this trigger, one step later,
        // and would otherwise be destroyed in its turn.
        if (std::exchange(_done, true)) return;
        engine().Destroy(other.gameObject());
        GameObject& spawned = engine().CreateObject("spawned");
        auto& box = spawned.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({3, 3, 3});
        spawned.AddComponent<ContactLog>();
    }

private:
    bool _done = false;
};

TEST_F(Contacts, DestroyingAndCreatingInsideACallbackIsSafeAndTakesEffectAfterIt) {
    GameObject& a = BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
    a.AddComponent<DestroyOtherAndSpawnOnEnter>();
    // A handle and not a reference, because the object is gone after the step; the handle then
    // tests false, where a reference would dangle.
    Handle<GameObject> b(BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}, true));
    Steps(1);
    // "b", on its way out, hears nothing more; at the end of the frame "a" hears the contact end.
    EXPECT_EQ(Take(), (Events{"a Enter b", "a Exit b"}));
    EXPECT_FALSE(b);
    Steps(1);
    // The box made inside the callback took no part in the step that was running and is first
    // reported in the next one.
    EXPECT_EQ(Take(), (Events{"a Enter spawned", "spawned Enter a"}));
}

class ThrowOnEnter final : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(Contacts, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    GameObject& a = BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
    a.AddComponent<ThrowOnEnter>();
    BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}, true);
    Steps(1);
    // "b Enter a" comes after the throw, so its presence shows that the exception did not stop the
    // rest of the report.
    EXPECT_EQ(Take(), (Events{"a Enter b", "b Enter a"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ThrowOnEnter.OnTriggerEnter on 'a': boom"));
}

TEST_F(Contacts, ADisabledComponentStillHearsContacts) {
    GameObject& a = BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
    // Switches off the listener, not the collider. The contact depends on the collider alone, and
    // the hooks are delivered to disabled components too.
    a.GetComponent<ContactLog>()->SetEnabled(false);
    BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}, true);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a Enter b", "b Enter a"}));
}

// Stays go only to classes that have one, whether their own or one they inherit.
class StayCounter : public Component {
public:
    void OnTriggerStay(Collider&) override { ++stays; }
    int stays = 0;
};
// Declares no hook of its own, so a check that looked just at the class itself and not at its
// bases would leave it without Stays.
class InheritedStayCounter final : public StayCounter {};
class EnterOnly final : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++enters; }
    int enters = 0;
};

TEST_F(Contacts, AStayInheritedFromABaseClassIsHeard) {
    GameObject& a = BoxAt("a", {0, 0, 0}, {2, 2, 2}, true);
    auto& inherited = a.AddComponent<InheritedStayCounter>();
    auto& enterOnly = a.AddComponent<EnterOnly>();
    BoxAt("b", {0.5f, 0, 0}, {1, 1, 1}, true);
    // The first step brings the Enter and the other two a Stay each, hence 2 stays and 1 enter
    // below.
    Steps(3);
    EXPECT_EQ(inherited.stays, 2);
    EXPECT_EQ(enterOnly.enters, 1);
    EXPECT_EQ(Take(), (Events{"a Enter b", "b Enter a", "a Stay b", "b Stay a", "a Stay b", "b Stay a"}));
}

}  // namespace
}  // namespace engine::physicstest
