/*
 * Adds a shape chosen by the object's kind, so that it can be told apart without colour.
 * DrawKindMarker finds the object's centre in window pixels, picks the outline, diamond, lines or
 * ring, and passes the colour through Shown. No state is kept between calls, so the footprint has
 * to be painted before the marker to lie under it.
 */
#include "platform/frontend/KindMarkers.h"

#include <algorithm>

#include "platform/frontend/SceneLight.h"

namespace engine::frontend {

namespace {

constexpr Color kDoorFrame{0.95f, 0.72f, 0.42f, 1};
constexpr Color kKeyGlint{1.0f, 0.97f, 0.7f, 1};
constexpr Color kWriting{0.25f, 0.2f, 0.18f, 1};
constexpr Color kEnemyRing{1.0f, 0.25f, 0.2f, 1};
constexpr Color kFigureRim{0.9f, 0.96f, 1.0f, 1};
// Small things stay big enough to be seen on a phone.
constexpr float kMinMarkerPixels = 6.0f;
constexpr float kEnemyRingShare = 1.6f;  // of the enemy's radius

// The marker's alpha is multiplied by the object's own, so a key at alpha 0.5 gets a glint at 0.5.
Color Shown(Color c, const WorldShape& s, float brightness) {
    return SceneLight::Dimmed({c.r, c.g, c.b, c.a * s.color.a}, brightness);
}

// Half the footprint's size across, in pixels.
float HalfSize(const WorldShape& s, const WorldView& view) {
    GroundBounds area = GroundAreaOf(s);
    Vec2 span = area.max - area.min;
    // The narrower side counts, so a long thin object does not get an oversized marker. The
    // minimum applies to the half: 8 pixels across gives 4, raised to 6.
    return std::max(kMinMarkerPixels, view.ToPixels(std::min(span.x, span.y)) * 0.5f);
}

void DrawDiamond(Vec2 centre, float half, Color color, Painter& painter) {
    const Vec2 corners[] = {centre + Vec2{0, -half}, centre + Vec2{half, 0}, centre + Vec2{0, half},
                            centre + Vec2{-half, 0}};
    painter.FillPolygon(corners, color);
}

void DrawWriting(Vec2 centre, float half, Color color, Painter& painter) {
    // With a half size of 10, the rows are 12 wide and lie 4 above, on and 4 below the centre.
    for (float row : {-0.4f, 0.0f, 0.4f})
        painter.Line(centre + Vec2{-half * 0.6f, half * row}, centre + Vec2{half * 0.6f, half * row}, color);
}

}  // namespace

void DrawKindMarker(const WorldShape& s, const Footprint& footprint, const WorldView& view, float brightness,
                    Painter& painter) {
    const Vec2 centre = view.ToWindow(s.pose.position);
    switch (s.kind) {
        case ObjectKind::Door:
            OutlineFootprint(footprint, Shown(kDoorFrame, s, brightness), painter);
            break;
        case ObjectKind::Key:
            DrawDiamond(centre, HalfSize(s, view), Shown(kKeyGlint, s, brightness), painter);
            break;
        case ObjectKind::Note:
            DrawWriting(centre, HalfSize(s, view), Shown(kWriting, s, brightness), painter);
            break;
        case ObjectKind::Enemy: {
            // Built from the shape's radius instead of the passed footprint, so it stands clear of
            // the body: 10 pixels give a ring of 16.
            Footprint ring{{}, {centre}, view.ToPixels(s.shape.radius) * kEnemyRingShare};
            OutlineFootprint(ring, Shown(kEnemyRing, s, brightness), painter);
            break;
        }
        case ObjectKind::Figure:
            OutlineFootprint(footprint, Shown(kFigureRim, s, brightness), painter);
            break;
        case ObjectKind::Player:
        case ObjectKind::Plain:
            break;
    }
}

}  // namespace engine::frontend
