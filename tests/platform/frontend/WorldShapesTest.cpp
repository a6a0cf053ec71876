/*
 * Checks how the engine's objects become the shapes and clip labels that the world drawing works
 * from. Most tests place objects, collect, and look shapes up by world position, because the list
 * is ordered by height and not by creation; objects looked up this way need positions of their
 * own. A collected list is a snapshot, so it has to be collected again after a change to the
 * scene. Together the tests settle where a shape's size comes from, how its colour is mixed, what
 * is left out and which order results.
 */
#include <gtest/gtest.h>

#include "SceneBuilding.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/frontend/WorldShapes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace engine::frontend {
namespace {

using testing::AddRenderer;
using testing::Place;

class WorldShapesTest : public ::testing::Test {
protected:
    // Returns the first match, or null when nothing was collected there. The pointer goes into the
    // vector passed in, so the caller has to keep that list in a variable while using the result;
    // a temporary would leave it dangling.
    const WorldShape* ShapeAt(const std::vector<WorldShape>& shapes, Vec3 position) {
        for (const WorldShape& s : shapes)
            if (Vec3::Approximately(s.pose.position, position)) return &s;
        return nullptr;
    }

    Engine engine;
};

TEST_F(WorldShapesTest, ARendererTakesItsCollidersVolumeElseItsHintAtTheObjectsScale) {
    GameObject& door = Place(engine, "Door", {0, 1, 5});
    door.AddComponent<BoxCollider>().SetSize({1.4f, 2.4f, 0.4f});
    AddRenderer(door, "Box", Color::Red());
    GameObject& lamp = Place(engine, "Lamp", {3, 0, 0});
    // Without a collider the hint gives a sphere of radius 0.5, which scale 2 turns into 1.
    lamp.transform().SetLocalScale({2, 2, 2});
    AddRenderer(lamp, "Sphere", Color::Yellow());
    GameObject& key = Place(engine, "Key", {-3, 0.5f, 0});
    // The key's only collider is a trigger, which still supplies the radius of 0.25; the hint
    // alone would give 0.5.
    key.AddComponent<SphereCollider>().SetTrigger(true);
    key.GetComponent<SphereCollider>()->SetRadius(0.25f);
    AddRenderer(key, "Sphere", Color::Green());

    auto shapes = CollectWorldShapes(engine);
    ASSERT_EQ(shapes.size(), 3u);
    const WorldShape* d = ShapeAt(shapes, {0, 1, 5});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->shape.kind, ShapeKind::Box);
    EXPECT_TRUE(Vec3::Approximately(d->shape.halfExtents, {0.7f, 1.2f, 0.2f}));
    EXPECT_EQ(d->color, Color::Red());
    const WorldShape* l = ShapeAt(shapes, {3, 0, 0});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->shape.kind, ShapeKind::Sphere);
    EXPECT_FLOAT_EQ(l->shape.radius, 1.0f) << "a unit sphere at scale 2";
    const WorldShape* k = ShapeAt(shapes, {-3, 0.5f, 0});
    ASSERT_NE(k, nullptr);
    EXPECT_FLOAT_EQ(k->shape.radius, 0.25f) << "a trigger gives a volume when it is all there is";

    // Falling back to the renderer's hint at this point would lose the door's 1.4 by 2.4 by 0.4
    // shape.
    door.GetComponent<BoxCollider>()->SetEnabled(false);
    auto afterOpening = CollectWorldShapes(engine);
    const WorldShape* opened = ShapeAt(afterOpening, {0, 1, 5});
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(Vec3::Approximately(opened->shape.halfExtents, {0.7f, 1.2f, 0.2f}))
        << "an opened door keeps its size when its collider is switched off";
}

TEST_F(WorldShapesTest, TheMaterialsColourTintsTheRenderersColour) {
    GameObject& ghost = Place(engine, "Ghost", {0, 0, 0});
    Renderer& r = AddRenderer(ghost, "Capsule", Color(1, 0.5f, 1, 1));
    // Channels multiply: red 1 * 0.5, green 0.5 * 1, blue 1 * 1, alpha 1 * 0.25.
    r.material().SetColor("_Color", Color(0.5f, 1, 1, 0.25f));
    auto shapes = CollectWorldShapes(engine);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].color, Color(0.5f, 0.5f, 1, 0.25f));
}

// A shared material fades every renderer that shows it; a renderer's own copy fades alone.
TEST_F(WorldShapesTest, TheFadeValueMakesWhatShowsTheMaterialTransparent) {
    auto shared = std::make_shared<Material>("Ghost");
    Renderer& first = AddRenderer(Place(engine, "First", {0, 0, 0}), "Capsule", Color::White());
    Renderer& second = AddRenderer(Place(engine, "Second", {3, 0, 0}), "Capsule", Color(1, 1, 1, 0.5f));
    Renderer& own = AddRenderer(Place(engine, "Own", {6, 0, 0}), "Capsule", Color::White());
    for (Renderer* r : {&first, &second, &own}) r->SetSharedMaterial(shared);
    // Has to run after SetSharedMaterial, which would otherwise replace the copy again. Set to
    // fully visible, the copy must ignore the loop's changes to the shared material.
    own.material().SetFloat(Material::kFadeProperty, Material::kFadeVisible);

    struct Case {
        float fade;
        float alpha;
    };
    // Alpha is fade / 5 held between 0 and 1: 2.5 gives 0.5, while -1 and 7 stop at 0 and 1. It
    // then multiplies the renderer's own alpha, so the second figure shows 0.5 * 0.5 = 0.25 at
    // fade 2.5.
    for (Case c : {Case{5, 1}, Case{2.5f, 0.5f}, Case{0, 0}, Case{-1, 0}, Case{7, 1}}) {
        shared->SetFloat(Material::kFadeProperty, c.fade);
        auto shapes = CollectWorldShapes(engine);
        // A fully faded shape stays in the list with alpha 0, so the lookup must find it in every
        // case.
        EXPECT_FLOAT_EQ(ShapeAt(shapes, {0, 0, 0})->color.a, c.alpha) << "fade " << c.fade;
        EXPECT_FLOAT_EQ(ShapeAt(shapes, {3, 0, 0})->color.a, c.alpha * 0.5f) << "fade " << c.fade;
        EXPECT_FLOAT_EQ(ShapeAt(shapes, {6, 0, 0})->color.a, 1.0f) << "its own copy keeps its value";
    }
}

TEST_F(WorldShapesTest, SolidCollidersWithoutARendererShowTheirPartInTheLevel) {
    GameObject& floor = Place(engine, "Floor", {0, -0.1f, 0});
    floor.AddComponent<BoxCollider>().SetNavigation(NavigationRole::Walkable);
    Place(engine, "Wall", {0, 1.5f, 4}).AddComponent<BoxCollider>().SetNavigation(NavigationRole::Obstacle);
    // Has no navigation role; a solid collider like this takes the wall colour.
    Place(engine, "Blocker", {4, 1, 0}).AddComponent<BoxCollider>();
    Place(engine, "Exit", {0, 1, 9}).AddComponent<BoxCollider>().SetTrigger(true);
    GameObject& hidden = Place(engine, "Hidden", {9, 0, 9});
    hidden.AddComponent<BoxCollider>();
    // A disabled renderer hides the object outright; its solid collider does not step in as a
    // replacement.
    AddRenderer(hidden, "Box", Color::Red()).SetEnabled(false);
    Place(engine, "Switched Off", {-9, 0, 9}).AddComponent<BoxCollider>().SetEnabled(false);
    GameObject& away = Place(engine, "Away", {-9, 0, -9});
    AddRenderer(away, "Box", Color::Red());
    away.SetActive(false);

    auto shapes = CollectWorldShapes(engine);
    ASSERT_EQ(shapes.size(), 3u)
        << "triggers, hidden renderers, disabled colliders and inactive objects show nothing";
    EXPECT_EQ(ShapeAt(shapes, {0, -0.1f, 0})->color, kGroundColor);
    EXPECT_EQ(ShapeAt(shapes, {0, 1.5f, 4})->color, kWallColor);
    EXPECT_EQ(ShapeAt(shapes, {4, 1, 0})->color, kWallColor);
}

TEST_F(WorldShapesTest, LowerTopsComeFirstAndStandingCapsulesAreCharacters) {
    // Objects are created tallest first, the reverse of the expected order, so the list has to be
    // sorted. Turning 90 degrees about y swings the facing from +z to +x.
    GameObject& player = Place(engine, "Player", {0, 0, 0}, Quat::Euler(0, 90, 0));
    player.AddComponent<CapsuleCollider>().SetCenter({0, 1, 0});
    AddRenderer(player, "Capsule", Color::White());
    // Rolled onto its side, so its top is 0.3 + 0.3 = 0.6 and it does not count as upright.
    GameObject& log = Place(engine, "Log", {3, 0.3f, 0}, Quat::Euler(0, 0, 90));
    log.AddComponent<CapsuleCollider>().SetRadius(0.3f);
    AddRenderer(log, "Capsule", Color::White());
    GameObject& floor = Place(engine, "Floor", {0, -0.1f, 0});
    floor.AddComponent<BoxCollider>().SetSize({10, 0.2f, 10});
    AddRenderer(floor, "Box", Color::Black());

    auto shapes = CollectWorldShapes(engine);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_FLOAT_EQ(shapes[0].top, 0.0f) << "the floor first";
    EXPECT_FLOAT_EQ(shapes[1].top, 0.6f) << "then the log";
    EXPECT_FLOAT_EQ(shapes[2].top, 2.0f) << "then the player";
    EXPECT_FALSE(shapes[1].upright);
    EXPECT_TRUE(shapes[2].upright);
    EXPECT_TRUE(Vec3::Approximately(shapes[2].facing, {1, 0, 0})) << "turned to face east";
}

TEST_F(WorldShapesTest, LabelsNameWhatTheAnimationsPlay) {
    GameObject& player = Place(engine, "Player", {1, 0, 2});
    ClipPlayer& clips = player.AddComponent<ClipPlayer>();
    // Never plays a clip, so it must add no label, neither here nor to the two expected below.
    Place(engine, "Idle Player", {0, 0, 0}).AddComponent<ClipPlayer>();
    EXPECT_TRUE(CollectClipLabels(engine).empty()) << "nothing played yet";

    clips.Play(std::make_shared<ClipAsset>("Walk", 1.0f, true));
    // Takes over from Walk with a 0.1 fade; no step runs before the labels are collected, so the
    // fade has not moved on.
    clips.Play(std::make_shared<ClipAsset>("Take", 0.5f, false), 0.1f);
    GameObject& lamp = Place(engine, "Lamp", {5, 2, 5});
    Json animator = {{"states", {{{"name", "Swing"}}}}};
    ReadFields(&lamp.AddComponent<Animator>(), FieldsOf<Animator>(), animator,
               {"test", "Lamp", "Animator", "", nullptr});
    lamp.GetComponent<Animator>()->Play("Swing");

    auto labels = CollectClipLabels(engine);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "Take") << "the current play, not the one fading out";
    EXPECT_TRUE(Vec3::Approximately(labels[0].position, {1, 0, 2}));
    EXPECT_EQ(labels[1].text, "Swing");
}

}  // namespace
}  // namespace engine::frontend
