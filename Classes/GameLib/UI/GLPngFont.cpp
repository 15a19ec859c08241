/*
 * Lays a text out as glyph sprites side by side under pictures_, which is emptied and refilled for
 * each new text. A number goes through showNumber, and shown_ keeps the value from which the next
 * count starts. The size that layOut returns is used only when a sprite is created from a text.
 */
#include "GLPngFont.h"

#include <fmt/core.h>

#include <cmath>

#include "GLRes.h"

namespace vaskor {

Ref<GLPngFont> GLPngFont::createEmpty(std::string prefix) {
    auto font = make<GLPngFont>();
    font->prefix_ = std::move(prefix);
    font->pictures_ = font->add(make<Sprite>());
    return font;
}

Ref<GLPngFont> GLPngFont::createSprite(std::string_view text, std::string prefix) {
    auto font = createEmpty(std::move(prefix));
    font->setSize(font->layOut(text));
    return font;
}

Ref<GLPngFont> GLPngFont::createSprite(int number, std::string prefix) {
    auto font = createEmpty(std::move(prefix));
    font->shown_ = number;
    font->showNumber(number);
    return font;
}

void GLPngFont::setString(std::string_view text) {
    // Stops first, or the running count's next step would replace the text.
    stopCounting();
    layOut(text);
}

void GLPngFont::RecoString(int number) {
    count(shown_, number);
}

void GLPngFont::showNumber(int value) {
    const std::string digits = std::to_string(value);
    if (digits != text_) layOut(digits);
}

Size GLPngFont::layOut(std::string_view text) {
    text_ = text;
    pictures_->removeAllChildren();
    Size laidOut;
    for (const char character : text_) {
        const auto glyph = GLRes::getSprite(fmt::format("{}{}.png", prefix_, character));
        if (!glyph) continue;
        pictures_->add(glyph, {.at = Point{laidOut.width, 0}, .anchor = kLowerLeft});
        // The row grows in whole points: two glyphs 20.5 wide stand at 0 and 20, and the row ends
        // at 40. The height is that of the last glyph drawn.
        laidOut = {std::trunc(laidOut.width + glyph->width()), glyph->height()};
    }
    return laidOut;
}

}  // namespace vaskor
