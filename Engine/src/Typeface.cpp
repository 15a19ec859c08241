/*
 * Measures and draws glyphs through two handles on the same font file, so resizing one for drawing
 * leaves the fixed measuring size alone. If either cannot be opened, a message is logged and the
 * methods that need the missing handle answer with zero widths or empty bitmaps.
 */
#include "Typeface.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {

/// SDL_ttf gives whole pixels, so measuring at a large size keeps the fractions.
constexpr int kMeasuringSize = 512;

}  // namespace

Typeface& Typeface::shared() {
    static Typeface typeface;
    return typeface;
}

// The library member is declared before the handles, so SDL_ttf is started before the fonts open
// and shut down after they close.
Typeface::Typeface() : measuring_(openFont()), rendering_(openFont()) {
    if (!measuring_ || !rendering_) {
        log("The font WenQuanYi Micro Hei is not installed: texts stay blank");
        return;
    }
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(rendering_.get(), TTF_HINTING_NONE);
}

Typeface::FontHandle Typeface::openFont() {
    return FontHandle(TTF_OpenFont(VASKOR_FONT_FILE, kMeasuringSize));
}

float Typeface::advance(char32_t code) {
    if (code < U' ' || !measuring_) return 0;
    const auto [entry, isNew] = advances_.try_emplace(code);
    // A glyph is measured once and then read from the map. An advance of 256 pixels at size 512 is
    // kept as 0.5 em, and one that cannot be measured as 0.
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(measuring_.get(), code, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

float Typeface::width(std::u32string_view text) {
    float sum = 0;
    for (const char32_t code : text) sum += advance(code);
    return sum;
}

Typeface::Bitmap Typeface::render(char32_t code, int pixelSize) {
    TTF_Font* font = rendering_.get();
    // A space is left out here but not in advance(), as it has a width and nothing to draw.
    if (code <= U' ' || !font) return {};
    if (pixelSize != renderingSize_) TTF_SetFontSize(font, pixelSize);
    renderingSize_ = pixelSize;

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    // The surface spans the line, and grows where the glyph reaches over its left or upper edge.
    return {SurfaceHandle(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})), std::min(left, 0),
            std::max(top, TTF_FontAscent(font))};
}

}  // namespace engine
