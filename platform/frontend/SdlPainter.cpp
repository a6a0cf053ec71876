/*
 * Turns the painter's calls into SDL renderer calls. Rectangles and lines go to SDL directly,
 * while other polygons and circles are cut into pixel rows, gathered in a shared buffer and sent
 * as one batch. Text comes as white textures from the cache and is tinted while being copied. The
 * renderer keeps its draw colour between calls, so each shape sets its own first.
 */
#include "platform/frontend/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine::frontend {

namespace {

// Clamps first, so a colour outside 0 to 1 cannot wrap round in the byte; 0.5 gives 127.5, rounded
// to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_FRect ToSdl(PixelRect r) {
    return {r.x, r.y, r.width, r.height};
}

// Four corners whose sides run along the axes, in either winding.
std::optional<PixelRect> AsAxisAlignedRect(std::span<const Vec2> c) {
    if (c.size() != 4) return std::nullopt;
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    // The corners may start along either axis, so both orders of sides are tried. A difference
    // below 0.01 pixel counts as equal, which absorbs rounding from the view's transforms.
    bool horizontalFirst =
        same(c[0].y, c[1].y) && same(c[1].x, c[2].x) && same(c[2].y, c[3].y) && same(c[3].x, c[0].x);
    bool verticalFirst =
        same(c[0].x, c[1].x) && same(c[1].y, c[2].y) && same(c[2].x, c[3].x) && same(c[3].y, c[0].y);
    if (!horizontalFirst && !verticalFirst) return std::nullopt;
    // Corners 0 and 2 are opposite in both orders, so they alone give the extent.
    float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer& renderer, std::filesystem::path fontFile)
    : _renderer(renderer), _texts(renderer, std::move(fontFile)) {}

Vec2 SdlPainter::Size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(&_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlPainter::SetColor(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(&_renderer, c.r, c.g, c.b, c.a);
    // The software renderer blends every pixel it is told to blend, even opaque ones.
    SDL_SetRenderDrawBlendMode(&_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlPainter::Clear(Color color) {
    SetColor(color);
    SDL_RenderClear(&_renderer);
}

void SdlPainter::FillRect(PixelRect rect, Color color) {
    SetColor(color);
    SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(&_renderer, &r);
}

void SdlPainter::OutlineRect(PixelRect rect, Color color) {
    SetColor(color);
    SDL_FRect r = ToSdl(rect);
    SDL_RenderDrawRectF(&_renderer, &r);
}

// Shapes are filled as one-pixel rows: SDL's software renderer fills rows
// many times faster than the triangles that make up the same shape, and rows
// never overlap, so a translucent shape is blended once everywhere.
void SdlPainter::FillRows(Color color) {
    if (_rows.empty()) return;
    SetColor(color);
    SDL_RenderFillRects(&_renderer, _rows.data(), static_cast<int>(_rows.size()));
}

// From 2.3 to 5.7 the row covers pixels 2 to 5, whose centres are 2.5 to 5.5. The half-open range
// gives a pixel on a shared edge to just one of two neighbouring shapes.
void SdlPainter::AddRow(int y, float left, float right) {
    // Pixels whose centres lie in [left, right).
    int x0 = static_cast<int>(std::ceil(left - 0.5f)), x1 = static_cast<int>(std::ceil(right - 0.5f));
    if (x1 > x0) _rows.push_back({x0, y, x1 - x0, 1});
}

void SdlPainter::FillPolygon(std::span<const Vec2> corners, Color color) {
    if (corners.size() < 3) return;
    // Walls and floors square to the axes become one rectangle instead of many rows.
    if (auto rect = AsAxisAlignedRect(corners)) return FillRect(*rect, color);
    auto [low, high] =
        std::minmax_element(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    const int height = static_cast<int>(Size().y);
    // Rows follow the same centre rule as columns and are cut to the window's height, so a huge
    // shape costs no more rows than the window has.
    const int top = std::max(0, static_cast<int>(std::ceil(low->y - 0.5f)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(high->y - 0.5f)));
    _rows.clear();
    for (int y = top; y < bottom; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        // Starting at opposite infinities makes a row that no side crosses fail the left < right
        // test below.
        float left = std::numeric_limits<float>::infinity(), right = -left;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            // Exactly one end must lie below the centre. This counts a corner on the centre line
            // once and skips level sides, whose b.y - a.y would divide by zero.
            if ((centre < a.y) == (centre < b.y)) continue;  // this side does not cross the row
            float x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
            // Keeping just the outermost crossings is enough because the polygon is convex; a
            // notch would be filled in.
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left < right) AddRow(y, left, right);
    }
    FillRows(color);
}

void SdlPainter::FillCircle(Vec2 center, float radius, Color color) {
    if (radius <= 0) return;
    const int height = static_cast<int>(Size().y);
    const int top = std::max(0, static_cast<int>(std::ceil(center.y - radius - 0.5f)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(center.y + radius - 0.5f)));
    _rows.clear();
    for (int y = top; y < bottom; ++y) {
        float dy = static_cast<float>(y) + 0.5f - center.y;
        // Half the chord at this row's centre; the max keeps rounding at the rim from giving the
        // root a negative number.
        float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        AddRow(y, center.x - half, center.x + half);
    }
    FillRows(color);
}

void SdlPainter::Line(Vec2 from, Vec2 to, Color color) {
    SetColor(color);
    SDL_RenderDrawLineF(&_renderer, from.x, from.y, to.x, to.y);
}

void SdlPainter::Text(std::string_view text, Vec2 topLeft, float pixelSize, Color color, float wrapWidth) {
    // The size is rounded to whole pixels as in TextWidth, so measured and drawn text agree. The
    // texture belongs to the cache and is used at once, not kept.
    TextTexture t = _texts.Get(text, static_cast<int>(std::lround(pixelSize)), static_cast<int>(wrapWidth));
    if (!t.texture) return;
    SDL_Color c = ToSdl(color);
    // The texture is white, so multiplying by the colour gives exactly that colour, and one
    // texture serves every tint.
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    SDL_FRect where{topLeft.x, topLeft.y, static_cast<float>(t.width), static_cast<float>(t.height)};
    SDL_RenderCopyF(&_renderer, t.texture, nullptr, &where);
}

// Measured on the texture the text is then drawn from.
float SdlPainter::TextWidth(std::string_view text, float pixelSize) {
    // A wrap width of 0 asks for the same cache entry as an unwrapped Text call, so measuring
    // first costs no second rendering; without a font the width is 0.
    return static_cast<float>(_texts.Get(text, static_cast<int>(std::lround(pixelSize)), 0).width);
}

}  // namespace engine::frontend
