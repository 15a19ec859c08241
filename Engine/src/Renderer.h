// The only user of SDL's drawing calls. It works in output pixels, y down, and knows nothing of nodes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "GlyphAtlas.h"
#include "SdlHandles.h"
#include "UploadCache.h"

namespace engine {

/// Where a picture lands: its upper left corner, and its top and left edges as vectors from there.
struct Quad {
    SDL_FPoint corner;
    SDL_FPoint across;
    SDL_FPoint down;
};

class Renderer {
public:
    explicit Renderer(RendererHandle device);

    /// Differs between renderers, and after a device has lost its textures.
    int generation() const { return generation_; }
    void forgetTextures();
    /// Null when the device refuses. The result may outlive the renderer, but is of no use then.
    SharedTexture upload(SDL_Surface& pixels);
    Ref<const Upload> picture(const Ref<const std::string>& file) { return pictures_.find(*this, file); }
    const GlyphAtlas::Glyph& glyph(char32_t code, int pixelSize);

    SDL_Point outputSize() const;
    void clear();
    const SDL_Rect& clip() const { return clip_; }
    void setClip(const SDL_Rect& clip);
    /// Whether anything of the quad can fall inside the clip.
    bool shows(const Quad& quad) const;
    void copy(const SharedTexture& texture, const SDL_Rect& source, const Quad& quad, SDL_Color color,
              SDL_BlendMode blend);
    void fill(const Quad& quad, SDL_Color color);
    /// 0xAARRGGBB, row by row. Call it before present().
    std::vector<std::uint32_t> readPixels() const;
    void present();

    /// Runs `draw` and gives a function that repeats its calls as a whole frame.
    std::function<void()> record(const std::function<void()>& draw);

private:
    /// A copy of a texture, or without one a filled rectangle.
    struct Call {
        SharedTexture texture{};
        SDL_Rect source{};
        SDL_FRect target{};
        double degrees = 0;
        std::optional<SDL_FPoint> pivot{};  ///< The centre when there is none.
        int flip = SDL_FLIP_NONE;
        SDL_Color color{};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::optional<SDL_Rect> newClip{};
    };

    Call place(const Quad& quad) const;
    void submit(Call& call);
    void execute(const Call& call);

    std::shared_ptr<SDL_Renderer> device_;
    bool software_ = false;
    int generation_ = 0;
    SDL_Rect clip_{};
    bool clipChanged_ = false;
    SharedTexture white_;
    UploadCache pictures_;
    GlyphAtlas glyphs_;
    std::optional<std::vector<Call>> recording_;
};

}  // namespace engine
