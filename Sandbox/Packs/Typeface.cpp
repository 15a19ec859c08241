/*
 * Lays out text as vector paths at font size 1, with y growing downwards. Both measure and outline
 * split the text into lines and add up glyph advances; outline also moves each glyph's path to its
 * place. Every glyph comes through one cache, which is filled from the FreeType face on first use.
 */
#include "Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "Text.h"

namespace sandbox::packs {
namespace {

// How far the baseline lies below the visual middle of a line, in font sizes.
constexpr double kBaseline = 0.36;

Point pointOf(const FT_Vector* vector) {
    return {static_cast<double>(vector->x), static_cast<double>(vector->y)};
}

// FreeType walks the outline and hands each segment to these callbacks with the path as its user
// pointer. A callback that returned anything but 0 would stop the walk.
Path pathOf(FT_Outline& outline) {
    FT_Outline_Funcs steps{};
    steps.move_to = [](const FT_Vector* to, void* path) {
        // FreeType reports no end of a contour, so each new one closes the contour before it, and
        // the last is closed after the walk.
        static_cast<Path*>(path)->close().move(pointOf(to));
        return 0;
    };
    steps.line_to = [](const FT_Vector* to, void* path) {
        static_cast<Path*>(path)->line(pointOf(to));
        return 0;
    };
    steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* path) {
        static_cast<Path*>(path)->quad(pointOf(control), pointOf(to));
        return 0;
    };
    steps.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* path) {
        static_cast<Path*>(path)->curve(pointOf(first), pointOf(second), pointOf(to));
        return 0;
    };
    Path path;
    FT_Outline_Decompose(&outline, &steps, &path);
    return path.close();
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) fail("cannot start FreeType");
    // Owned at once, so the library is released even if the font can't be opened. The face is a
    // later member and is therefore destroyed first, as it has to be.
    library_.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) fail("cannot read the font {}", file.string());
    face_.reset(face, FT_Done_Face);
}

Size Typeface::measure(std::string_view text) const {
    Size size;
    for (const std::string& line : split(text, '\n')) {
        // The widest line sets the width. An empty text still counts as one line, 1.25 high.
        size = {std::max(size.w, lineWidth(line)), size.h + kLineHeight};
    }
    return size;
}

Path Typeface::outline(std::string_view text, double align) const {
    const Size size = measure(text);
    Path path;
    // The first baseline. One line gives 0.36; two lines give -0.265 and 0.985, which average 0.36
    // again.
    double y = (kLineHeight - size.h) / 2 + kBaseline;
    for (const std::string& line : split(text, '\n')) {
        double x = (size.w - lineWidth(line)) * align - size.w / 2;
        for (const char32_t code : codePoints(line)) {
            const Glyph& next = glyph(code);
            path.add(next.outline.moved(x, y));
            x += next.advance;
        }
        y += kLineHeight;
    }
    return path;
}

const Typeface::Glyph& Typeface::glyph(char32_t code) const {
    // The lock guards the face as well as the cache, because each load overwrites the face's
    // single glyph slot. The returned reference outlives the lock: map entries stay put when
    // others are added, and none is removed.
    const std::lock_guard lock(mutex_);
    if (const auto known = glyphs_.find(code); known != glyphs_.end()) return known->second;
    const FT_UInt index = FT_Get_Char_Index(face_.get(), code);
    if (index == 0 || FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_SCALE) != 0) {
        fail("the font has no character U+{:04X}", static_cast<std::uint32_t>(code));
    }
    // Unscaled glyphs come in font units: at 1000 units per em an advance of 600 becomes 0.6. The
    // negative scale turns the font's upward y axis down.
    const double scale = 1.0 / face_->units_per_EM;
    return glyphs_[code] = {pathOf(face_->glyph->outline).placed({}, scale, -scale),
                            static_cast<double>(face_->glyph->advance.x) * scale};
}

double Typeface::lineWidth(std::string_view line) const {
    double width = 0;
    for (const char32_t code : codePoints(line)) width += glyph(code).advance;
    return width;
}

}  // namespace sandbox::packs
