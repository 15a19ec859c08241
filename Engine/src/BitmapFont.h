// A font of ready-made pictures, described in the common text ".fnt" format.
#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/Texture.h"

namespace engine {

class BitmapFont {
public:
    struct Glyph {
        Ref<const Frame> frame;
        Point offset;  ///< From the pen at the top of the line to the picture's upper left corner, y down.
        float advance = 0;
    };

    /// The font of that name under the asset root, read once. A missing or broken one is logged and gives
    /// null.
    static Ref<const BitmapFont> named(std::string_view file);

    float lineHeight() const { return lineHeight_; }
    /// Null when the font lacks the character.
    const Glyph* find(char32_t code) const;
    float kerning(char32_t first, char32_t second) const;

private:
    static Ref<const BitmapFont> parse(std::string_view text);

    float lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
