/*
 * Draws each printable character as a picture of its own, packs these into one page and describes
 * the page in text. Every glyph goes through the same painter as any other entry, so the layer's
 * look applies to the letters too.
 */
#include "BitmapFont.h"

#include <cmath>

#include "Painter.h"
#include "Sheet.h"
#include "Text.h"

namespace sandbox::packs {

Files makeBitmapFont(const Entry& entry, const Studio& studio) {
    const double size = entry.layers.front().number("font", 0);
    if (size <= 0) fail("a font needs font=SIZE");

    std::vector<Frame> glyphs;
    // Only the caption of this copy changes from glyph to glyph.
    Entry sample = entry;
    for (char c = ' '; c <= '~'; ++c) {
        const std::string character(1, c);
        sample.layers.front().caption = character;
        glyphs.push_back({character, paint(sample, studio)});
    }
    const Sheet sheet = Sheet::pack(glyphs);

    // For an entry "title.fnt" the page is "title.png".
    const std::filesystem::path stem = std::filesystem::path(entry.name).stem();
    const std::string page = stem.string() + ".png";
    std::string text = fmt::format(
        "info face=\"{}\" size={}\ncommon lineHeight={} base={} scaleW={} scaleH={} pages=1\n"
        "page id=0 file=\"{}\"\nchars count={}\n",
        stem.string(), std::lround(size), sheet.slots.front().h, std::lround(size), sheet.picture.width(),
        sheet.picture.height(), page, sheet.slots.size());
    for (const Sheet::Slot& slot : sheet.slots) {
        // The outlines of neighbours overlap a little.
        const long advance = std::lround((studio.typeface.measure(slot.name).w + 0.03) * size);
        // The id is the character code, taken back from the slot's one-letter name: "A" gives 65.
        text +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset=0 yoffset=0 xadvance={} page=0\n",
                        static_cast<int>(slot.name[0]), slot.x, slot.y, slot.w, slot.h, advance);
    }
    return {{entry.name, text}, {page, sheet.picture.png()}};
}

}  // namespace sandbox::packs
