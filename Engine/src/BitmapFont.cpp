/*
 * Reads a text font description line by line into glyphs and kernings, and shares the finished
 * fonts through a cache. named() fetches the text and hands it to parse(), which uses Line to pick
 * values by key and loads the page textures that the glyphs cut their frames from. Page lines must
 * come before the char lines that refer to them.
 */
#include "BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {

/// One line of the file: a tag, then `key=value` pairs.
class Line {
public:
    explicit Line(std::string_view text) : text_(text) {}

    std::string_view tag() const { return text_.substr(0, text_.find(' ')); }

    // Parsing stops at the first character that is no digit, so "12 y=3" gives 12. A missing key
    // or a value that does not start with a number gives 0.
    int number(std::string_view key) const {
        const std::string_view value = from(key);
        int result = 0;
        std::from_chars(value.data(), value.data() + value.size(), result);
        return result;
    }

    char32_t code(std::string_view key) const { return static_cast<char32_t>(number(key)); }

    std::string_view quoted(std::string_view key) const {
        const std::string_view value = from(key);
        // For "a.png" in quotes the closing quote is at 6, so 5 characters are taken from 1.
        // Without a closing quote the rest of the line is taken.
        return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : std::string_view();
    }

private:
    /// The rest of the line from the key's value on.
    std::string_view from(std::string_view key) const {
        // The space and the equals sign make the key match as a whole: "x" finds neither
        // "xoffset=" nor the end of a longer key.
        const std::string lead = " " + std::string(key) + "=";
        const std::size_t at = text_.find(lead);
        return text_.substr(at == std::string_view::npos ? text_.size() : at + lead.size());
    }

    std::string_view text_;
};

Ref<Texture> loadPage(std::string_view file) {
    Ref<Texture> texture = textures().load(file);
    if (!texture) assets::reportMissing(file);
    return texture;
}

BitmapFont::Glyph readGlyph(const Line& line, const Ref<Texture>& page) {
    Frame frame;
    frame.texture = page;
    frame.area = {line.number("x"), line.number("y"), line.number("width"), line.number("height")};
    frame.sourceSize = frame.area.size;
    return {make<Frame>(std::move(frame)),
            {line.number("xoffset"), line.number("yoffset")},
            static_cast<float>(line.number("xadvance"))};
}

}  // namespace

Ref<const BitmapFont> BitmapFont::named(std::string_view file) {
    static std::map<std::string, Ref<const BitmapFont>> fontsByPath;
    // The root is part of the key, so the same file name under another root is a different font.
    const auto [entry, isNew] = fontsByPath.try_emplace(assets::root() + "/" + std::string(file));
    // Null entries do not return here, so a font that failed is tried again on the next call;
    // isNew keeps the parse failure from being logged each time.
    if (entry->second) return entry->second;

    if (const auto text = assets::read(file)) {
        entry->second = parse(*text);
        if (!entry->second && isNew) log("{} is no bitmap font", file);
    } else {
        assets::reportMissing(file);
    }
    return entry->second;
}

Ref<const BitmapFont> BitmapFont::parse(std::string_view text) {
    const auto font = make<BitmapFont>();
    std::map<int, Ref<Texture>> pages;
    while (!text.empty()) {
        // The line includes its newline. When the last line has none, npos is cut to size - 1 and
        // the whole rest is taken, so every pass removes at least one character.
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        const Line line(text.substr(0, end));
        text.remove_prefix(end);

        if (line.tag() == "common") {
            font->lineHeight_ = static_cast<float>(line.number("lineHeight"));
        } else if (line.tag() == "page") {
            pages[line.number("id")] = loadPage(line.quoted("file"));
        } else if (line.tag() == "char") {
            const Glyph glyph = readGlyph(line, pages[line.number("page")]);
            // One glyph outside its texture rejects the whole font.
            if (!glyph.frame->liesOnTexture()) return nullptr;
            font->glyphs_[line.code("id")] = glyph;
        } else if (line.tag() == "kerning") {
            font->kernings_[{line.code("first"), line.code("second")}] =
                static_cast<float>(line.number("amount"));
        }
    }
    return font->lineHeight_ > 0 && !font->glyphs_.empty() ? font : nullptr;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t code) const {
    const auto entry = glyphs_.find(code);
    return entry != glyphs_.end() ? &entry->second : nullptr;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto entry = kernings_.find({first, second});
    return entry != kernings_.end() ? entry->second : 0;
}

}  // namespace engine
