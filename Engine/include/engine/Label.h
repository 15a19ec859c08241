// Nodes that show text, in the TrueType font or in a bitmap font. Both are anchored at their centre, know
// their size at once and take their colour from `setColor`.
#pragma once

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Node.h"

namespace engine {

class BitmapFont;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// The area in which a label wraps and aligns its text. A width of 0 does not wrap, and a height of 0 grows
/// with the text. Lines below a fixed height are left out.
struct TextBox {
    Size size{};
    Align align = Align::Centre;
    VerticalAlign vertical = VerticalAlign::Top;
};

/// There is one typeface, which draws Chinese, so labels take no font name.
class Label : public Node {
public:
    Label(std::string text, float fontSize, TextBox box = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    void setBox(TextBox box);

    std::string_view shownText() const override { return text_; }

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    void layOut();

    std::string text_;
    float fontSize_;
    TextBox box_;
    std::vector<PlacedGlyph> glyphs_;
};

class BitmapLabel : public Node {
public:
    /// `fontFile` names a ".fnt" file under the asset root. When it is missing or broken the label is empty.
    BitmapLabel(std::string text, std::string_view fontFile);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    std::string_view shownText() const override { return text_; }

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    struct Letter {
        Ref<const Frame> frame;
        Point corner;
    };

    void layOut();

    std::string text_;
    Ref<const BitmapFont> font_;
    std::vector<Letter> letters_;
};

}  // namespace engine
