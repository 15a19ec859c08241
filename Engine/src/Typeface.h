// The one TrueType face behind every font name. Its measures are in ems and free of hinting, so a text has
// the same layout at every window size and measuring never has to draw.
#pragma once

#include <SDL_ttf.h>

#include <string_view>
#include <unordered_map>

#include "SdlHandles.h"

namespace engine {

class Typeface {
public:
    struct Bitmap {
        SurfaceHandle
            surface;   ///< White, with the coverage in its alpha; null when there is nothing to draw.
        int left = 0;  ///< From the pen to the surface's left edge.
        int top = 0;   ///< From the baseline up to the surface's top edge.
    };

    static constexpr float kAscent = 0.936f;
    static constexpr float kLineHeight = 1.172f;

    static Typeface& shared();

    float advance(char32_t code);
    float width(std::u32string_view text);
    Bitmap render(char32_t code, int pixelSize);

private:
    using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter<TTF_CloseFont>>;

    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    Typeface();
    static FontHandle openFont();

    Library library_;
    FontHandle measuring_;
    FontHandle rendering_;
    int renderingSize_ = 0;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
