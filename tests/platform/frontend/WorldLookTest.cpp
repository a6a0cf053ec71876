/*
 * Checks how light and object kind change the look of the world. The fixture puts one crate 1 m
 * and another 12 m from the player, and Boxes returns their fills from west to east, so index 0 is
 * the near crate and index 1 the far one. Colours are compared with the crate's own colour, its
 * dimmed form from SceneLight or the kind's colour from KindColor. The added lamp and key are both
 * named Anything, so a tag or a component has to mark them, not the name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "KindComponents.h"
#include "RecordingPainter.h"
#include "SceneBuilding.h"
#include "platform/frontend/SceneLight.h"
#include "platform/frontend/WorldDrawer.h"

namespace engine::frontend {
namespace {

using testing::AddRenderer;
using testing::Call;
using testing::Drawn;
using testing::Place;
using testing::RecordingPainter;

constexpr Vec2 kWindow{400, 800};
constexpr Color kCrate{0.8f, 0.6f, 0.4f, 1};

// A player at the origin, a crate beside them and one across the house.
class WorldLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& player = Place(engine, "Player", {0, 1, 0});
        AddRenderer(player, "Capsule", Color::Green());
        player.AddComponent<testing::kinds::Character>();
        AddRenderer(Place(engine, "Near Crate", {1, 0.5f, 0}), "Box", kCrate);
        AddRenderer(Place(engine, "Far Crate", {12, 0.5f, 0}), "Box", kCrate);
    }

    // The boxes' fills, west to east.
    std::vector<Drawn> Boxes() {
        RecordingPainter painter(kWindow);
        WorldDrawer::Draw(engine, painter, {});
        std::vector<Drawn> boxes;
        // Four corners mean a box here; the player's facing wedge has three and drops out.
        for (const Drawn& d : painter.Of(Call::FillPolygon))
            if (d.points.size() == 4) boxes.push_back(d);
        // Painting order follows height, not position, so the boxes are sorted by the x of their
        // first corner.
        std::sort(boxes.begin(), boxes.end(),
                  [](const Drawn& a, const Drawn& b) { return a.points[0].x < b.points[0].x; });
        return boxes;
    }

    Engine engine;
};

TEST_F(WorldLookTest, AShapeFarFromThePlayerIsDrawnDarkerThanOneNearIt) {
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].color, kCrate) << "within the player's light";
    EXPECT_EQ(boxes[1].color, SceneLight::Dimmed(kCrate, SceneLight::kDimLight)) << "in the dim room";
    EXPECT_LT(boxes[1].color.r, boxes[0].color.r);
}

TEST_F(WorldLookTest, ALampLightsItsSurroundings) {
    // About 1.4 m from the far crate on the ground, and a sphere, so Boxes still returns two
    // entries.
    GameObject& lamp = Place(engine, "Anything", {11, 2, 1});
    AddRenderer(lamp, "Sphere", Color::White());
    lamp.SetTag(kLampTag);
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_GT(boxes[1].color.r, SceneLight::Dimmed(kCrate, SceneLight::kDimLight).r);
}

TEST_F(WorldLookTest, ASceneWithoutPlayerOrLampIsFullyLit) {
    engine.FindObject("Player")->SetActive(false);
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // With no light source at all the rule turns round: the far crate keeps its full colour
    // instead of going dim.
    EXPECT_EQ(boxes[1].color, kCrate);
}

TEST_F(WorldLookTest, TheLightFadesWithDistance) {
    SceneLight light = SceneLight::Of(CollectWorldShapes(engine));
    // Brightness of a patch 0.1 m wide at distance x from the player, who stands at the origin and
    // is the only light.
    auto at = [&](float x) { return light.BrightnessOf({{x, 0}, {x + 0.1f, 0.1f}}); };
    EXPECT_FLOAT_EQ(at(1), 1.0f);
    EXPECT_GT(at(4), at(6));
    EXPECT_GT(at(4), SceneLight::kDimLight);
    EXPECT_LT(at(4), 1.0f);
    EXPECT_FLOAT_EQ(at(20), SceneLight::kDimLight);
}

TEST_F(WorldLookTest, ADoorAndAKeyAreDrawnInDifferentColoursAndShapes) {
    engine.FindObject("Near Crate")->AddComponent<testing::kinds::SimpleDoor>();
    GameObject& key = Place(engine, "Anything", {-1, 0.5f, 0});
    AddRenderer(key, "Box", kCrate).transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    key.AddComponent<testing::kinds::Key>();

    RecordingPainter painter(kWindow);
    WorldDrawer::Draw(engine, painter, {});
    const Color doorColour = KindColor(ObjectKind::Door, kCrate),
                keyColour = KindColor(ObjectKind::Key, kCrate);
    EXPECT_NE(doorColour, keyColour);
    auto fills = painter.Of(Call::FillPolygon);
    auto filledIn = [&](Color c) {
        return std::count_if(fills.begin(), fills.end(), [&](const Drawn& d) { return d.color == c; });
    };
    EXPECT_EQ(filledIn(doorColour), 1);
    EXPECT_EQ(filledIn(keyColour), 1);
    EXPECT_EQ(filledIn(kCrate), 0) << "only the far crate keeps its own colour, dimmed";
    EXPECT_EQ(painter.Of(Call::Line).size(), 4u) << "the door's frame";
    // The key's diamond: a corner straight above its centre, and at least 6 pixels to it.
    auto diamond = std::find_if(fills.begin(), fills.end(), [&](const Drawn& d) {
        // Opposite corners of an upright square differ in x; in a diamond standing on its tip,
        // corners 0 and 2 share it.
        return d.points.size() == 4 && std::fabs(d.points[0].x - d.points[2].x) < 0.01f;
    });
    ASSERT_NE(diamond, fills.end());
    // The centres span 13 m, so 0.8 * 400 / 13 leaves under 25 pixels a metre, and a key at scale
    // 0.1 would be under 3 pixels wide; the minimum of 2 * 6 = 12 keeps it visible.
    EXPECT_GE(diamond->points[2].y - diamond->points[0].y, 12.0f);
}

}  // namespace
}  // namespace engine::frontend
