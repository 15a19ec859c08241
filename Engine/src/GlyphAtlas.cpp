#include "GlyphAtlas.h"

#include <algorithm>

#include "Renderer.h"
#include "Typeface.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Resizing the window keeps asking for new sizes; past this many pages the atlas starts over.
constexpr int kMaxPages = 8;
/// Keeps filtering from reading a neighbour.
constexpr int kGap = 1;
/// White, so that filtering does not darken a glyph's rim.
constexpr Uint32 kClearWhite = 0x00FFFFFF;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::find(Renderer& renderer, char32_t code, int pixelSize) {
    const std::uint64_t key = static_cast<std::uint64_t>(pixelSize) << 32 | code;
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    return glyphs_.emplace(key, add(renderer, code, pixelSize)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::add(Renderer& renderer, char32_t code, int pixelSize) {
    const auto [surface, left, top] = Typeface::shared().render(code, pixelSize);
    if (!surface || surface->w > kPageSide || surface->h > kPageSide) return {};
    const SDL_Rect place = reserve(renderer, surface->w, surface->h);
    if (page_) SDL_UpdateTexture(page_.get(), &place, surface->pixels, surface->pitch);
    return {page_, place, left, top};
}

SDL_Rect GlyphAtlas::reserve(Renderer& renderer, int width, int height) {
    if (next_.x + width > kPageSide) {
        next_ = {0, next_.y + rowHeight_ + kGap};
        rowHeight_ = 0;
    }
    if (!page_ || next_.y + height > kPageSide) startPage(renderer);
    const SDL_Rect place{next_.x, next_.y, width, height};
    next_.x += width + kGap;
    rowHeight_ = std::max(rowHeight_, height);
    return place;
}

void GlyphAtlas::startPage(Renderer& renderer) {
    if (pages_ == kMaxPages) {
        glyphs_.clear();
        pages_ = 0;
    }
    const SurfaceHandle blank = blankSurface(kPageSide, kPageSide);
    SDL_FillRect(blank.get(), nullptr, kClearWhite);
    page_ = renderer.upload(*blank);
    ++pages_;
    next_ = {};
    rowHeight_ = 0;
}

}  // namespace engine
