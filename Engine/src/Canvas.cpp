/*
 * Turns frames, text and filled boxes, given in design coordinates with y up, into pixel quads
 * with y down for the renderer. Each draw call joins its own transform to the canvas's toPixels_,
 * skips what the renderer says is out of view, and hands over a source rectangle with a quad.
 * Clips form a stack whose top is the area in force; every pushClip() needs one popClip(), and the
 * design area at the bottom must stay.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Renderer.h"
#include "engine/Texture.h"

namespace engine {
namespace {

constexpr int kLargestGlyph = 256;

SDL_Color toSdl(Color color) {
    return {color.r, color.g, color.b, color.a};
}

int nearest(float value) {
    return static_cast<int>(std::lround(value));
}

/// The quad with that corner whose top and left edges end at the other two points.
Quad quadOf(const Transform& toPixels, Point corner, Point acrossEnd, Point downEnd) {
    const Point start = toPixels.apply(corner);
    const Point across = toPixels.apply(acrossEnd) - start;
    const Point down = toPixels.apply(downEnd) - start;
    // The edges are stored as vectors from the start; the fourth corner follows from their sum,
    // since the transform keeps parallels.
    return {{start.x, start.y}, {across.x, across.y}, {down.x, down.y}};
}

Quad quadOf(const Transform& toPixels, const Rect& rect) {
    // The origin is the lower left corner, which is where the left edge ends.
    return quadOf(toPixels, {rect.left(), rect.top()}, {rect.right(), rect.top()}, rect.origin);
}

bool onlyMoves(const Transform& transform) {
    return transform.a == 1 && transform.b == 0 && transform.c == 0 && transform.d == 1;
}

}  // namespace

Canvas::Canvas(Renderer& renderer, const Transform& toPixels)
    : renderer_(renderer), toPixels_(toPixels), clips_{Rect{Point{}, kDesignSize}} {
    applyClip();
}

void Canvas::fill(Size size, const Transform& toScreen, Color color) {
    renderer_.fill(quadOf(toPixels_ * toScreen, {Point{}, size}), toSdl(color));
}

void Canvas::drawFrame(const Frame& frame, const Transform& toScreen, Color color, Blend blend) {
    drawFramePart(frame, {Point{}, frame.sourceSize}, toScreen, color, blend);
}

void Canvas::drawFramePart(const Frame& frame, const Rect& part, const Transform& toScreen, Color color,
                           Blend blend) {
    // Where the trimmed picture lies within its untrimmed size: a 60 by 40 area in a 100 by 100
    // source with offset (5, 0) starts at (25, 30).
    const Rect stored{frame.sourceSize.centre() - frame.area.size.centre() + frame.offset, frame.area.size};
    const Rect shown = stored.intersection(part);
    if (!frame.texture || shown.size.empty() || color.a == 0) return;

    // The shown edges in whole pixels from the upper left corner of what is stored.
    const int left = nearest(shown.left() - stored.left());
    const int right = nearest(shown.right() - stored.left());
    const int top = nearest(stored.top() - shown.top());
    const int bottom = nearest(stored.top() - shown.bottom());
    // Maps picture pixels, counted down from the stored upper left corner, to the screen; d = -1
    // turns y over.
    const Transform toPixels =
        toPixels_ * toScreen * Transform{.d = -1, .tx = stored.left(), .ty = stored.top()};
    // A rotated picture lies on its side in the texture, its bottom along the left edge of the
    // source. The quad therefore starts at the lower left corner and runs up first, which sets it
    // upright.
    const Quad quad = frame.rotated ? quadOf(toPixels, {left, bottom}, {left, top}, {right, bottom})
                                    : quadOf(toPixels, {left, top}, {right, top}, {left, bottom});
    if (!renderer_.shows(quad)) return;

    const int x = nearest(frame.area.origin.x);
    const int y = nearest(frame.area.origin.y);
    // In a rotated picture 40 high, the top ten rows (top 0, bottom 10) start at x + 30 and are 10
    // wide; the columns run down from y.
    const SDL_Rect source = frame.rotated ? SDL_Rect{x + nearest(stored.size.height) - bottom, y + left,
                                                     bottom - top, right - left}
                                          : SDL_Rect{x + left, y + top, right - left, bottom - top};
    renderer_.copy(frame.texture->uploadedTo(renderer_).texture, source, quad, toSdl(color),
                   blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

// Glyphs are rasterised for the window's scale and, unless their node is scaled or turned, copied pixel for
// pixel, which keeps them sharp.
void Canvas::drawText(std::span<const PlacedGlyph> glyphs, float fontSize, const Transform& toScreen,
                      Color color) {
    if (color.a == 0) return;
    // A font size of 20 at a scale of 1.5 asks for 30 pixels.
    const int wanted = nearest(fontSize * toPixels_.a);
    const int pixelSize = std::clamp(wanted, 1, kLargestGlyph);
    const bool exact = onlyMoves(toScreen) && pixelSize == wanted;
    // Scales the raster back to the font size: size 200 at 1.5 wants 300 pixels, gets 256, and
    // each raster pixel covers 200 / 256 units.
    const float unit = fontSize / static_cast<float>(pixelSize);
    const Transform toPixels = toPixels_ * toScreen;

    for (const auto& [code, pen] : glyphs) {
        // A generous box, one font size to the left of and below the pen and two to the right and
        // above, rules glyphs out before they are rasterised.
        const Rect surroundings{pen - Point{fontSize, fontSize}, Size{3 * fontSize, 3 * fontSize}};
        if (!renderer_.shows(quadOf(toPixels, surroundings))) continue;

        const GlyphAtlas::Glyph& glyph = renderer_.glyph(code, pixelSize);
        const Point at = toPixels.apply(pen);
        // Rounding the pen puts raster pixels onto screen pixels; a fraction would blur them.
        const Transform fromPen = exact
                                      ? Transform{.d = -1, .tx = std::round(at.x), .ty = std::round(at.y)}
                                      : toPixels * Transform{.a = unit, .d = unit, .tx = pen.x, .ty = pen.y};
        const Rect box{glyph.left, glyph.top - glyph.source.h, glyph.source.w, glyph.source.h};
        renderer_.copy(glyph.page, glyph.source, quadOf(fromPen, box), toSdl(color), SDL_BLENDMODE_BLEND);
    }
}

void Canvas::pushClip(const Rect& onScreen) {
    // Intersecting with the current clip keeps a nested one from reaching outside its parent.
    clips_.push_back(clips_.back().intersection(onScreen));
    applyClip();
}

void Canvas::popClip() {
    clips_.pop_back();
    applyClip();
}

void Canvas::applyClip() {
    if (clips_.back().size.empty()) return renderer_.setClip({});
    const Rect box = toPixels_.apply(clips_.back());
    const int x = nearest(box.origin.x);
    const int y = nearest(box.origin.y);
    // Both edges are rounded and then subtracted, so clips that touch share an edge: 10.4 to 20.6
    // becomes 10 to 21, 11 wide, where rounding the width of 10.2 would give 10.
    renderer_.setClip(
        {x, y, nearest(box.origin.x + box.size.width) - x, nearest(box.origin.y + box.size.height) - y});
}

}  // namespace engine
