/*
 * Paints one frame of the scene from above. Draw collects the shapes, then derives both the view
 * and the light from that one list before it fills anything. Shapes are painted in list order, so
 * later ones cover earlier ones, and the optional layers follow so that they lie on top. The
 * camera rig is only read here, so the view shows the pose it stored in its last LateFrame.
 */
#include "platform/frontend/WorldDrawer.h"

#include "platform/engine/Engine.h"
#include "platform/frontend/KindMarkers.h"
#include "platform/frontend/LitFill.h"
#include "platform/frontend/NavMeshPolygons.h"
#include "platform/frontend/SceneLight.h"
#include "platform/frontend/ShapeOutline.h"
#include "platform/motion/CameraRig.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/Collider.h"

namespace engine::frontend {

namespace {

constexpr Color kFacing{1, 1, 1, 0.85f};
constexpr Color kLabel{1, 1, 0.6f, 1};
constexpr float kLabelSize = 13.0f;
constexpr Color kSolidOutline{0.3f, 0.9f, 1.0f, 1};
constexpr Color kTriggerOutline{1.0f, 0.85f, 0.2f, 1};
constexpr Color kNavMeshFill{0.2f, 0.5f, 1.0f, 0.25f};
constexpr Color kNavMeshEdge{0.4f, 0.7f, 1.0f, 0.6f};

// A wedge from the centre towards the facing, reaching just past the rim; it fades with its shape.
void DrawFacing(const WorldShape& s, const WorldView& view, float brightness, Painter& painter) {
    Vec2 dir = Vec2{s.facing.x, -s.facing.z}.Normalized();  // the window's y runs down
    // A shape that faces straight up or down has no heading on the ground, so it gets no wedge.
    if (dir.SqrMagnitude() == 0.0f) return;
    Vec2 centre = view.ToWindow(s.pose.position);
    float r = view.ToPixels(s.shape.radius);
    Vec2 across{-dir.y, dir.x};
    // For a radius of 20 pixels the tip lies 27 from the centre and the two base corners 9 to
    // either side of it.
    const Vec2 wedge[] = {centre + dir * (r * 1.35f), centre + across * (r * 0.45f),
                          centre - across * (r * 0.45f)};
    painter.FillPolygon(
        wedge, SceneLight::Dimmed({kFacing.r, kFacing.g, kFacing.b, kFacing.a * s.color.a}, brightness));
}

void DrawNavMesh(const Engine& engine, const WorldView& view, Painter& painter) {
    const NavMeshSystem* navigation = engine.FindSystem<NavMeshSystem>();
    // A scene without navigation, or whose mesh is not there, simply has no overlay.
    if (!navigation || !navigation->mesh()) return;
    std::vector<Vec2> corners;
    for (const std::vector<Vec3>& polygon : NavMeshPolygons(*navigation->mesh())) {
        corners.clear();
        for (Vec3 p : polygon) corners.push_back(view.ToWindow(p));
        painter.FillPolygon(corners, kNavMeshFill);
        // The modulo closes the outline: with four corners, the last line runs from corner 3 back
        // to corner 0.
        for (std::size_t i = 0; i < corners.size(); ++i)
            painter.Line(corners[i], corners[(i + 1) % corners.size()], kNavMeshEdge);
    }
}

void DrawColliders(const Engine& engine, const WorldView& view, Painter& painter) {
    for (const Collider* c : engine.FindObjectsOfType<Collider>()) {
        // A disabled collider gets no outline, though it may still give a renderer its size in
        // CollectWorldShapes.
        if (!c->enabled()) continue;
        OutlineFootprint(FootprintOf(c->shape(), c->worldPose(), view),
                         c->isTrigger() ? kTriggerOutline : kSolidOutline, painter);
    }
}

}  // namespace

WorldView WorldDrawer::ChooseView(const Engine& engine, const std::vector<WorldShape>& shapes,
                                  Vec2 windowSize) {
    // A rig with neither a live nor a main camera has no view to follow, so the shapes are framed
    // instead.
    if (const CameraRig* rig = engine.FindSystem<CameraRig>(); rig && (rig->Live() || rig->Main())) {
        // The ground at the height of what the camera tracks.
        float ground = 0.0f;
        // The LookAt target wins over the Follow target. With neither, or with just a main camera,
        // the ground stays at height 0.
        if (const VirtualCamera* live = rig->Live()) {
            if (const GameObject* target = live->LookAt() ? live->LookAt() : live->Follow())
                ground = target->transform().position().y;
        }
        return WorldView::Following(WorldView::GazeOnGround(rig->Pose(), ground), windowSize);
    }
    // Starts empty so that the first shape sets the area. Without shapes it stays empty, which
    // Framing accepts.
    GroundBounds bounds = GroundBounds::None();
    for (const WorldShape& s : shapes) bounds.Add(GroundAreaOf(s));
    return WorldView::Framing(bounds, windowSize);
}

void WorldDrawer::Draw(const Engine& engine, Painter& painter, WorldLayers layers) {
    std::vector<WorldShape> shapes = CollectWorldShapes(engine);
    const WorldView view = ChooseView(engine, shapes, painter.Size());
    const SceneLight light = SceneLight::Of(shapes);
    for (const WorldShape& s : shapes) {
        const float brightness = light.BrightnessOf(GroundAreaOf(s));
        // Computed once and shared, so the fill and the marker use the same outline.
        const Footprint footprint = FootprintOf(s.shape, s.pose, view);
        FillLit(footprint, s.color, brightness, light, view, painter);
        DrawKindMarker(s, footprint, view, brightness, painter);
        if (s.upright) DrawFacing(s, view, brightness, painter);
    }
    if (layers.colliders) {
        DrawNavMesh(engine, view, painter);
        DrawColliders(engine, view, painter);
    }
    if (layers.clipNames) {
        // The window's y runs down, so the offset puts the text 10 pixels right of the object and
        // 26 above it.
        for (const WorldLabel& label : CollectClipLabels(engine))
            painter.Text(label.text, view.ToWindow(label.position) + Vec2{10, -kLabelSize * 2}, kLabelSize,
                         kLabel);
    }
}

}  // namespace engine::frontend
