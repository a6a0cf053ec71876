// Text rendered with SDL2_ttf into white textures, tinted when drawn. A text
// not drawn during a frame is dropped at the frame's end, so changing texts
// (a countdown) do not pile up.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/frontend/SdlHandles.h"

namespace engine::frontend {

inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null for an empty text or when the font is missing
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    TextCache(SDL_Renderer& renderer, std::filesystem::path fontFile);
    TextTexture Get(std::string_view text, int pixelSize, int wrapWidth);
    void EndFrame();
    std::size_t size() const { return _entries.size(); }

private:
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        bool used = true;
    };
    TTF_Font* FontOfSize(int pixelSize);

    SDL_Renderer& _renderer;
    std::filesystem::path _fontFile;
    bool _fontMissingReported = false;
    std::map<int, FontPtr> _fonts;
    std::map<Key, Entry> _entries;
};

}  // namespace engine::frontend
