// The painter of the window: SDL_Renderer calls, text through SDL2_ttf.
#pragma once

#include <vector>

#include "platform/frontend/Painter.h"
#include "platform/frontend/TextCache.h"

namespace engine::frontend {

class SdlPainter final : public Painter {
public:
    SdlPainter(SDL_Renderer& renderer, std::filesystem::path fontFile = kDefaultFontFile);

    Vec2 Size() const override;
    void Clear(Color color) override;
    void FillRect(PixelRect rect, Color color) override;
    void OutlineRect(PixelRect rect, Color color) override;
    void FillPolygon(std::span<const Vec2> corners, Color color) override;
    void FillCircle(Vec2 center, float radius, Color color) override;
    void Line(Vec2 from, Vec2 to, Color color) override;
    void Text(std::string_view text, Vec2 topLeft, float pixelSize, Color color,
              float wrapWidth = 0) override;
    float TextWidth(std::string_view text, float pixelSize) override;

    // Drops the texts that were not drawn since the last call.
    void EndFrame() { _texts.EndFrame(); }

private:
    void SetColor(Color color);
    void AddRow(int y, float left, float right);
    void FillRows(Color color);

    SDL_Renderer& _renderer;
    TextCache _texts;
    std::vector<SDL_Rect> _rows;  // kept to spare an allocation per shape
};

}  // namespace engine::frontend
