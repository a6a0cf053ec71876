/*
 * Checks how the world is drawn from above: a small fixed scene goes through WorldDrawer into a
 * recording painter, and the tests read back the view, the calls, their colours and their order.
 * Ground positions are world x and z; the view's centre holds them as its x and y, and larger z
 * lies further up the window, where pixel y is smaller. View tests call ChooseView with freshly
 * collected shapes, while the others go through the fixture's Draw, whose layers switch on
 * outlines and clip names.
 */
#include <gtest/gtest.h>

#include "RecordingPainter.h"
#include "SceneBuilding.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/frontend/WorldDrawer.h"
#include "platform/motion/VirtualCamera.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace engine::frontend {
namespace {

using testing::AddRenderer;
using testing::Call;
using testing::Place;
using testing::RecordingPainter;

constexpr Vec2 kWindow{400, 800};

class WorldDrawerTest : public ::testing::Test {
protected:
    // The scene every test starts from: the floor's top lies at -0.1 + 0.1 = 0, the player stands
    // off centre at x 2, z 3, and the trigger has no renderer. The counts of polygons and circles
    // in the tests depend on it.
    void SetUp() override {
        GameObject& floor = Place(engine, "Floor", {0, -0.1f, 0});
        floor.AddComponent<BoxCollider>().SetSize({10, 0.2f, 10});
        floor.GetComponent<BoxCollider>()->SetNavigation(NavigationRole::Walkable);
        AddRenderer(floor, "Box", Color::Black());
        GameObject& player = Place(engine, "Player", {2, 0, 3});
        player.AddComponent<CapsuleCollider>().SetCenter({0, 1, 0});
        AddRenderer(player, "Capsule", Color::Green());
        Place(engine, "Key Trigger", {-2, 0.5f, -2}).AddComponent<SphereCollider>().SetTrigger(true);
    }

    RecordingPainter Draw(WorldLayers layers = {}) {
        RecordingPainter painter(kWindow);
        WorldDrawer::Draw(engine, painter, layers);
        return painter;
    }

    Engine engine;
};

TEST_F(WorldDrawerTest, WithoutACameraTheViewFramesTheWholeScene) {
    WorldView view = WorldDrawer::ChooseView(engine, CollectWorldShapes(engine), kWindow);
    EXPECT_EQ(view.center(), Vec2(0, 0));
    // 0.8 * 400 / 10 gives 32 pixels a metre; the width decides, because the 800 pixels of height
    // would allow 64.
    EXPECT_FLOAT_EQ(view.pixelsPerMeter(), 0.8f * kWindow.x / 10) << "the floor's 10 m across, with margins";
}

TEST_F(WorldDrawerTest, TheViewFollowsTheLiveCamerasGaze) {
    GameObject& camera = engine.CreateObject("Camera");
    auto& virtualCamera = camera.AddComponent<VirtualCamera>();
    virtualCamera.SetFollow(engine.FindObject("Player"));
    virtualCamera.SetLookAt(engine.FindObject("Player"));
    // The offset of -6 would put the centre at z = -3 if the view used the camera's own place; the
    // expected 3 is the point it looks at.
    Json offset = {{"_offset", {0, 8, -6}}};
    ReadFields(&virtualCamera, FieldsOf<VirtualCamera>(), offset,
               {"test", "Camera", "VirtualCamera", "", nullptr});
    engine.Step(1.0f / 60.0f);
    WorldView view = WorldDrawer::ChooseView(engine, CollectWorldShapes(engine), kWindow);
    EXPECT_NEAR(view.center().x, 2, 1e-3f);
    EXPECT_NEAR(view.center().y, 3, 1e-3f);

    engine.FindObject("Player")->transform().SetPosition({-1, 0, 1});
    // The camera has to catch up within this single step; a tolerance of 1e-3 leaves no room for
    // lag.
    engine.Step(1.0f / 60.0f);
    view = WorldDrawer::ChooseView(engine, CollectWorldShapes(engine), kWindow);
    EXPECT_NEAR(view.center().x, -1, 1e-3f);
    EXPECT_NEAR(view.center().y, 1, 1e-3f);
}

TEST_F(WorldDrawerTest, ShapesAreFilledInTheirColoursAndCharactersShowTheirFacing) {
    RecordingPainter painter = Draw();
    // Holds all polygons in the order they were painted, the triangular facing wedge included.
    auto rects = painter.Of(Call::FillPolygon);
    auto circles = painter.Of(Call::FillCircle);
    ASSERT_EQ(circles.size(), 1u) << "the trigger alone is not drawn";
    EXPECT_EQ(circles[0].color, Color::Green());
    ASSERT_EQ(rects.size(), 2u) << "the floor, then the player's facing";
    EXPECT_EQ(rects[0].color, Color::Black());
    EXPECT_EQ(rects[1].points.size(), 3u);
    EXPECT_LT(rects[1].points[0].y, circles[0].points[0].y) << "the facing points north, up the window";
    EXPECT_TRUE(painter.Of(Call::Line).empty());
    EXPECT_TRUE(painter.Of(Call::Text).empty());
}

TEST_F(WorldDrawerTest, AFadingCharactersFacingFadesWithIt) {
    Renderer* player = engine.FindObject("Player")->GetComponent<Renderer>();
    player->material().SetFloat(Material::kFadeProperty, Material::kFadeVisible * 0.25f);
    RecordingPainter painter = Draw();
    auto circles = painter.Of(Call::FillCircle);
    auto polygons = painter.Of(Call::FillPolygon);
    ASSERT_EQ(circles.size(), 1u);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_FLOAT_EQ(circles[0].color.a, 0.25f);
    EXPECT_LT(polygons[1].color.a, 0.25f) << "the wedge is no more visible than its figure";
    EXPECT_GT(polygons[1].color.a, 0.0f);
}

TEST_F(WorldDrawerTest, TheOverlayOutlinesEveryColliderAndTheNavigationMesh) {
    auto lines = Draw({.colliders = true}).Of(Call::Line);
    auto inColour = [&](Color c) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const testing::Drawn& d) { return d.color == c; });
    };
    const long triggerLines = inColour({1.0f, 0.85f, 0.2f, 1});
    EXPECT_GT(triggerLines, 0) << "the trigger's rim";
    // The floor has four sides, so more than four lines in this colour means the player's rim is
    // among them.
    EXPECT_GT(inColour({0.3f, 0.9f, 1.0f, 1}), 4) << "the floor's sides and the player's rim";

    // Built only after `lines` was recorded, so the collider checks above see no mesh. The floor's
    // Walkable role gives it ground to cover.
    engine.System<NavMeshSystem>().Rebuild();
    ASSERT_NE(engine.FindSystem<NavMeshSystem>()->mesh(), nullptr);
    RecordingPainter withMesh = Draw({.colliders = true});
    auto polygons = withMesh.Of(Call::FillPolygon);
    EXPECT_GT(polygons.size(), 2u) << "the floor, the facing and the mesh's polygons";
    EXPECT_TRUE(Draw().Of(Call::Line).empty()) << "nothing of it without the overlay";
}

TEST_F(WorldDrawerTest, DebugModeNamesThePlayingClips) {
    engine.FindObject("Player")->AddComponent<ClipPlayer>().Play(
        std::make_shared<ClipAsset>("Run", 1.0f, true));
    // The clip is already playing here, yet it gives no text until the layer asks for it.
    EXPECT_TRUE(Draw().Of(Call::Text).empty());
    auto texts = Draw({.clipNames = true}).Of(Call::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Run");
}

}  // namespace
}  // namespace engine::frontend
