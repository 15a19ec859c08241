// The glyphs drawn so far, packed in rows on a few large textures, so that each is rasterised once and a
// text is drawn without changing textures.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "SdlHandles.h"

namespace engine {

class Renderer;

class GlyphAtlas {
public:
    struct Glyph {
        SharedTexture page{};  ///< Null when there is nothing to draw.
        SDL_Rect source{};
        int left = 0;  ///< From the pen to the left edge.
        int top = 0;   ///< From the baseline up to the top edge.
    };

    /// The result holds until the next call.
    const Glyph& find(Renderer& renderer, char32_t code, int pixelSize);

private:
    Glyph add(Renderer& renderer, char32_t code, int pixelSize);
    SDL_Rect reserve(Renderer& renderer, int width, int height);
    void startPage(Renderer& renderer);

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    SharedTexture page_;
    int pages_ = 0;
    SDL_Point next_{};
    int rowHeight_ = 0;
};

}  // namespace engine
