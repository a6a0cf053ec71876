// A painter that keeps what it was asked to draw, for tests of the drawers.
#pragma once

#include <string>
#include <vector>

#include "platform/frontend/Painter.h"

namespace engine::frontend::testing {

enum class Call { Clear, FillRect, OutlineRect, FillPolygon, FillCircle, Line, Text };

struct Drawn {
    Call call;
    Color color;
    PixelRect rect;            // FillRect, OutlineRect
    std::vector<Vec2> points;  // FillPolygon corners; FillCircle centre; Line ends; Text top left
    float size = 0;            // FillCircle radius, Text pixel size
    std::string text;
    float wrapWidth = 0;
};

class RecordingPainter final : public Painter {
public:
    explicit RecordingPainter(Vec2 size) : _size(size) {}

    Vec2 Size() const override { return _size; }
    void Clear(Color c) override { calls.push_back({Call::Clear, c, {}, {}, 0, {}, 0}); }
    void FillRect(PixelRect r, Color c) override { calls.push_back({Call::FillRect, c, r, {}, 0, {}, 0}); }
    void OutlineRect(PixelRect r, Color c) override {
        calls.push_back({Call::OutlineRect, c, r, {}, 0, {}, 0});
    }
    void FillPolygon(std::span<const Vec2> corners, Color c) override {
        calls.push_back({Call::FillPolygon, c, {}, {corners.begin(), corners.end()}, 0, {}, 0});
    }
    void FillCircle(Vec2 center, float radius, Color c) override {
        calls.push_back({Call::FillCircle, c, {}, {center}, radius, {}, 0});
    }
    void Line(Vec2 a, Vec2 b, Color c) override { calls.push_back({Call::Line, c, {}, {a, b}, 0, {}, 0}); }
    void Text(std::string_view text, Vec2 topLeft, float pixelSize, Color c, float wrapWidth) override {
        calls.push_back({Call::Text, c, {}, {topLeft}, pixelSize, std::string(text), wrapWidth});
    }

    // Half the size a letter, as a plain font's are on average.
    float TextWidth(std::string_view text, float pixelSize) override {
        return static_cast<float>(text.size()) * pixelSize * 0.5f;
    }

    std::vector<Drawn> Of(Call call) const {
        std::vector<Drawn> out;
        for (auto& d : calls)
            if (d.call == call) out.push_back(d);
        return out;
    }

    std::vector<Drawn> calls;

private:
    Vec2 _size;
};

}  // namespace engine::frontend::testing
