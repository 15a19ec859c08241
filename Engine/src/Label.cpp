/*
 * Turns text into placed glyphs when its content or format changes, so that drawing merely replays
 * a stored list. One kind of label scales the shared typeface to a font size, then wraps and
 * aligns the text in a box; the other sets the pictures of a bitmap font and starts a new line at
 * line feeds alone. Both work with y growing upwards, from the top line down, and end by setting
 * the node's size, on which anchoring and hit tests depend.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>

#include "BitmapFont.h"
#include "LineBreaking.h"
#include "Typeface.h"
#include "Utf8.h"

namespace engine {
namespace {

/// How much of a line's height may hang out of a box; that much is mostly blank.
constexpr float kOverhang = 0.35f;

/// The share of the spare room that comes before the text.
float leadingShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
}

float leadingShare(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Centre ? 0.5f : 1;
}

}  // namespace

Label::Label(std::string text, float fontSize, TextBox box)
    : text_(std::move(text)), fontSize_(fontSize), box_(box) {
    Node::setAnchor(kCentred);
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    layOut();
}

void Label::setBox(TextBox box) {
    box_ = box;
    layOut();
}

void Label::layOut() {
    glyphs_.clear();
    // An empty label still takes up its box; a side that the box leaves at 0 stays 0.
    if (text_.empty() || fontSize_ <= 0) return Node::setSize(box_.size);

    Typeface& typeface = Typeface::shared();
    const auto advance = [&](char32_t code) { return typeface.advance(code) * fontSize_; };
    const auto widthOf = [&](std::u32string_view line) { return typeface.width(line) * fontSize_; };
    const float lineHeight = std::ceil(Typeface::kLineHeight * fontSize_);
    const std::u32string codes = decodeUtf8(text_);
    auto lines = breakLines(codes, box_.size.width, advance);
    if (box_.size.height > 0) {
        const auto fitting = static_cast<std::size_t>(box_.size.height / lineHeight + kOverhang);
        lines.resize(std::clamp<std::size_t>(fitting, 1, lines.size()));
    }

    Size extent{0, lineHeight * static_cast<float>(lines.size())};
    for (const auto line : lines) extent.width = std::max(extent.width, std::ceil(widthOf(line)));
    const Size area{box_.size.width > 0 ? box_.size.width : extent.width,
                    box_.size.height > 0 ? box_.size.height : extent.height};
    Node::setSize(area);

    // In an area 100 high, 60 of centred text starts at 100 - 40 * 0.5 = 80 and ends at 20. Text
    // taller than the area makes the spare room negative and sticks out by the same shares.
    const float top = area.height - (area.height - extent.height) * leadingShare(box_.vertical);
    Point pen{0, top - Typeface::kAscent * fontSize_};
    for (const auto line : lines) {
        pen.x = (area.width - widthOf(line)) * leadingShare(box_.align);
        for (const char32_t code : line) {
            // Spaces and control characters move the pen but leave nothing to draw.
            if (code > U' ') glyphs_.push_back({code, pen});
            pen.x += advance(code);
        }
        pen.y -= lineHeight;
    }
}

void Label::draw(Canvas& canvas, const Transform& toScreen) {
    canvas.drawText(glyphs_, fontSize_, toScreen, color());
}

BitmapLabel::BitmapLabel(std::string text, std::string_view fontFile)
    : text_(std::move(text)), font_(BitmapFont::named(fontFile)) {
    Node::setAnchor(kCentred);
    layOut();
}

void BitmapLabel::setText(std::string text) {
    text_ = std::move(text);
    layOut();
}

void BitmapLabel::layOut() {
    letters_.clear();
    if (!font_ || text_.empty()) return Node::setSize({});

    const std::u32string codes = decodeUtf8(text_);
    // One line more than there are line feeds, so a line feed at the end adds an empty line to the
    // height.
    Size area{0, font_->lineHeight() * static_cast<float>(1 + std::ranges::count(codes, U'\n'))};
    Point pen{0, area.height};
    char32_t previous = 0;
    for (const char32_t code : codes) {
        if (code == U'\n') {
            pen = {0, pen.y - font_->lineHeight()};
        } else if (const BitmapFont::Glyph* glyph = font_->find(code)) {
            pen.x += font_->kerning(previous, code);
            const Size picture = glyph->frame->sourceSize;
            // The offset counts down from the top of the line, while a corner is the lower left
            // one: with the pen at 40, an offset of 5 and a picture 20 high, the corner lies at
            // 15.
            const Point corner = pen + Point{glyph->offset.x, -glyph->offset.y - picture.height};
            letters_.push_back({glyph->frame, corner});
            pen.x += glyph->advance;
            // A picture may reach past its advance, so the width covers both.
            area.width = std::max({area.width, pen.x, corner.x + picture.width});
        }
        previous = code;
    }
    Node::setSize(area);
}

void BitmapLabel::draw(Canvas& canvas, const Transform& toScreen) {
    for (const auto& [frame, corner] : letters_) {
        canvas.drawFrame(*frame, toScreen * Transform{.tx = corner.x, .ty = corner.y}, color());
    }
}

}  // namespace engine
