/*
 * Turns quads into SDL draw calls. copy() and fill() drop what cannot be seen, place() fits the
 * quad to a rectangle with a turn and flips, submit() attaches a pending clip, and execute() talks
 * to the device. Since a call holds all it needs, record() can keep the calls and replay them
 * later as a frame. The clip starts out empty, so nothing is drawn before setClip().
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

/// An edge that strays less than this many pixels from an axis counts as lying on it.
constexpr float kAxisTolerance = 0.01f;

// Only the direction of the edges counts; mirrored quads are upright as well.
bool isUpright(const Quad& quad) {
    return std::abs(quad.across.y) < kAxisTolerance && std::abs(quad.down.x) < kAxisTolerance;
}

// Edges may point left or up: a corner at x 10 with an across of -4 gives a box from 6 to 10.
SDL_FRect boundsOf(const Quad& quad) {
    return {quad.corner.x + std::min(quad.across.x, 0.f) + std::min(quad.down.x, 0.f),
            quad.corner.y + std::min(quad.across.y, 0.f) + std::min(quad.down.y, 0.f),
            std::abs(quad.across.x) + std::abs(quad.down.x), std::abs(quad.across.y) + std::abs(quad.down.y)};
}

/// Rounds edges rather than sizes, so that neighbours still meet.
SDL_FRect snapped(const SDL_FRect& rect) {
    // With edges at 0, 10.4 and 20.8 two neighbours become 0 to 10 and 10 to 21. The added
    // tolerance sends values just short of a half, such as 2.495, the same way as 2.5.
    const auto nearest = [](float value) { return std::floor(value + 0.5f + kAxisTolerance); };
    const float left = nearest(rect.x);
    const float top = nearest(rect.y);
    return {left, top, nearest(rect.x + rect.w) - left, nearest(rect.y + rect.h) - top};
}

}  // namespace

Renderer::Renderer(RendererHandle device) : device_(std::move(device)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device_.get(), &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Plain rectangles take their blending from the device, not from a texture; without this a
    // translucent fill would overwrite what lies below.
    SDL_SetRenderDrawBlendMode(device_.get(), SDL_BLENDMODE_BLEND);
    forgetTextures();
}

void Renderer::forgetTextures() {
    // The counter is shared by all renderers, so no two of them ever show the same generation.
    static int generations = 0;
    generation_ = ++generations;
    pictures_ = {};
    glyphs_ = {};
    const SurfaceHandle pixel = blankSurface(1, 1);
    SDL_FillRect(pixel.get(), nullptr, 0xFFFFFFFF);
    // One white pixel that fill() stretches and tints for turned rectangles.
    white_ = upload(*pixel);
}

SharedTexture Renderer::upload(SDL_Surface& pixels) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(device_.get(), &pixels);
    if (!texture) {
        log("A picture of {} x {} cannot be drawn: {}", pixels.w, pixels.h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A device takes its textures with it.
    return {texture, [device = std::weak_ptr(device_)](SDL_Texture* unused) {
                // The weak pointer lets the device die first; by then SDL has freed the texture,
                // and destroying it again would touch freed memory.
                if (!device.expired()) SDL_DestroyTexture(unused);
            }};
}

const GlyphAtlas::Glyph& Renderer::glyph(char32_t code, int pixelSize) {
    return glyphs_.find(*this, code, pixelSize);
}

SDL_Point Renderer::outputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(device_.get(), &size.x, &size.y);
    return size;
}

void Renderer::clear() {
    SDL_RenderSetClipRect(device_.get(), nullptr);
    SDL_SetRenderDrawColor(device_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device_.get());
    // The device now has no clip, so the next call must bring clip_ along again. This also
    // restores the live clip after a recorded frame has been replayed.
    clipChanged_ = true;
}

void Renderer::setClip(const SDL_Rect& clip) {
    clip_ = clip;
    clipChanged_ = true;
}

// Tests the bounding box, so a turned quad may pass although only an empty corner of its box
// overlaps the clip.
bool Renderer::shows(const Quad& quad) const {
    const SDL_FRect box = boundsOf(quad);
    return box.w > 0 && box.h > 0 && !SDL_RectEmpty(&clip_) &&
           box.x < static_cast<float>(clip_.x + clip_.w) && box.y < static_cast<float>(clip_.y + clip_.h) &&
           box.x + box.w > static_cast<float>(clip_.x) && box.y + box.h > static_cast<float>(clip_.y);
}

// A quad is expressed as a turned rectangle, which loses any shear, because the software renderer's
// triangles crash on large quads and mirror turned frames.
Renderer::Call Renderer::place(const Quad& quad) const {
    const SDL_FRect box = software_ ? snapped(boundsOf(quad)) : boundsOf(quad);
    if (isUpright(quad)) {
        return {.target = box,
                .flip = (quad.across.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                        (quad.down.y < 0 ? SDL_FLIP_VERTICAL : 0)};
    }
    // Swapping the two edges turns the same test into one for quarter turns. With corner (100,
    // 50), across (0, 30) and down (-20, 0) the box is 20 x 30 at (80, 50); the target becomes 30
    // x 20 at (100, 50), swung clockwise about that point.
    if (isUpright({quad.corner, quad.down, quad.across})) {
        // A quarter turn about a corner stays on whole pixels, which one about the centre may not.
        return {.target = {box.x + box.w, box.y, box.h, box.w},
                .degrees = 90,
                .pivot = SDL_FPoint{},
                .flip = (quad.across.y < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                        (quad.down.x > 0 ? SDL_FLIP_VERTICAL : 0)};
    }
    const float width = std::hypot(quad.across.x, quad.across.y);
    const float area = quad.across.x * quad.down.y - quad.across.y * quad.down.x;
    // Dividing the area by the width gives the height at right angles to the top edge, so a
    // sheared quad keeps its area. Across (10, 0) and down (5, 10) make a 10 x 10 target about the
    // same centre.
    const float height = width > 0 ? std::abs(area) / width : 0;
    const SDL_FRect target{quad.corner.x + (quad.across.x + quad.down.x - width) / 2,
                           quad.corner.y + (quad.across.y + quad.down.y - height) / 2, width, height};
    return {.target = software_ ? snapped(target) : target,
            .degrees = std::atan2(quad.across.y, quad.across.x) * 180 / std::numbers::pi,
            .flip = area < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

void Renderer::copy(const SharedTexture& texture, const SDL_Rect& source, const Quad& quad, SDL_Color color,
                    SDL_BlendMode blend) {
    // The check for null matters beyond saving work: execute() takes a call without a texture for
    // a filled rectangle.
    if (!texture || color.a == 0 || !shows(quad)) return;
    Call call = place(quad);
    call.texture = texture;
    call.source = source;
    call.color = color;
    call.blend = blend;
    submit(call);
}

void Renderer::fill(const Quad& quad, SDL_Color color) {
    if (!isUpright(quad)) return copy(white_, {0, 0, 1, 1}, quad, color, SDL_BLENDMODE_BLEND);
    if (color.a == 0 || !shows(quad)) return;
    Call call = place(quad);
    call.color = color;
    submit(call);
}

void Renderer::submit(Call& call) {
    // Snapping can shrink a thin target to nothing. Leaving before the exchange keeps the pending
    // clip for the next call that is really drawn.
    if (call.target.w <= 0 || call.target.h <= 0) return;
    if (std::exchange(clipChanged_, false)) call.newClip = clip_;
    execute(call);
    if (recording_) recording_->push_back(std::move(call));
}

void Renderer::execute(const Call& call) {
    SDL_Renderer* device = device_.get();
    const auto [red, green, blue, alpha] = call.color;
    if (call.newClip) SDL_RenderSetClipRect(device, &*call.newClip);
    if (!call.texture) {
        SDL_SetRenderDrawColor(device, red, green, blue, alpha);
        SDL_RenderFillRectF(device, &call.target);
        return;
    }
    SDL_Texture* texture = call.texture.get();
    // Textures are shared between calls and remember these settings, so each call sets them all
    // afresh.
    SDL_SetTextureColorMod(texture, red, green, blue);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, call.blend);
    SDL_RenderCopyExF(device, texture, &call.source, &call.target, call.degrees,
                      call.pivot ? &*call.pivot : nullptr, static_cast<SDL_RendererFlip>(call.flip));
}

std::vector<std::uint32_t> Renderer::readPixels() const {
    const auto [width, height] = outputSize();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    SDL_RenderReadPixels(device_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         width * static_cast<int>(sizeof(std::uint32_t)));
    return pixels;
}

void Renderer::present() {
    SDL_RenderPresent(device_.get());
}

// The result uses this renderer and must not be called after it is gone; the textures are kept
// alive by the calls themselves. A clear() inside `draw` is not recorded, as the replay does its
// own.
std::function<void()> Renderer::record(const std::function<void()>& draw) {
    recording_.emplace();
    draw();
    return [this, calls = *std::exchange(recording_, std::nullopt)] {
        clear();
        for (const Call& call : calls) execute(call);
        present();
    };
}

}  // namespace engine
