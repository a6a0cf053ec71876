/*
 * Renders each text once per size and wrap width and hands out the stored texture until a frame
 * passes without it. Fonts are opened on first use, one per pixel size, and stay for the cache's
 * lifetime.
 */
#include "platform/frontend/TextCache.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace engine::frontend {

TextCache::TextCache(SDL_Renderer& renderer, std::filesystem::path fontFile)
    : _renderer(renderer), _fontFile(std::move(fontFile)) {}

TTF_Font* TextCache::FontOfSize(int pixelSize) {
    auto it = _fonts.find(pixelSize);
    if (it != _fonts.end()) return it->second.get();
    FontPtr font(TTF_OpenFont(_fontFile.c_str(), pixelSize));
    // A failed open is stored as a null font, so that size is not tried again, and the error is
    // logged once for all sizes.
    if (!font && !_fontMissingReported) {
        _fontMissingReported = true;
        Log::Error("No font for the UI's texts (" + _fontFile.string() + "): " + TTF_GetError());
    }
    return _fonts.emplace(pixelSize, std::move(font)).first->second.get();
}

TextTexture TextCache::Get(std::string_view text, int pixelSize, int wrapWidth) {
    if (text.empty() || pixelSize <= 0) return {};
    Key key{std::string(text), pixelSize, wrapWidth};
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        Entry entry;
        if (TTF_Font* font = FontOfSize(pixelSize)) {
            const SDL_Color white{255, 255, 255, 255};
            // A wrap length of 0 breaks at newlines only.
            SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, std::get<0>(key).c_str(), white,
                                                              static_cast<Uint32>(std::max(wrapWidth, 0))));
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(&_renderer, surface.get()));
                entry.width = surface->w;
                entry.height = surface->h;
            }
        }
        // Failures are stored too, so a text that cannot be rendered is not retried on every draw.
        it = _entries.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.used = true;
    return {it->second.texture.get(), it->second.width, it->second.height};
}

void TextCache::EndFrame() {
    // Erasing must come before the flags are cleared, or every entry would go. A text last drawn
    // in frame 1 survives that frame's end and is dropped at the end of frame 2.
    std::erase_if(_entries, [](auto& item) { return !item.second.used; });
    for (auto& [key, entry] : _entries) entry.used = false;
}

}  // namespace engine::frontend
