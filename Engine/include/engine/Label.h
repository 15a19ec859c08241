// Nodes that show text, in the TrueType font or in a bitmap font. Both are anchored at their centre, know
// their size at once and take their colour from `setColor`.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// The area in which a label wraps and aligns its text. A width of 0 does not wrap, and a height of 0 grows
/// with the text.
struct TextBox {
    Size size{};
    Align align = Align::Centre;
    VerticalAlign vertical = VerticalAlign::Top;
};

/// There is one typeface, which draws Chinese, so labels take no font name.
class Label : public Node {
public:
    Label(std::string text, float fontSize, TextBox box = {});

    const std::string& text() const;
    void setText(std::string text);
    float fontSize() const;
    void setFontSize(float size);
    void setBox(TextBox box);

    std::string_view shownText() const override;

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;
};

class BitmapLabel : public Node {
public:
    /// `fontFile` names a ".fnt" file under the asset root. When it is missing or broken the label is empty.
    BitmapLabel(std::string text, std::string_view fontFile);

    const std::string& text() const;
    void setText(std::string text);

    std::string_view shownText() const override;

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;
};

}  // namespace engine
