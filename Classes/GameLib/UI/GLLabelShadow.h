// A coloured text over its drop shadow. It drops both labels when it leaves the scene: from then on it shows
// nothing, even when added again, and calls on it do nothing.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

class GLLabelShadow : public Node {
public:
    /// A black shadow; the node is as large as the text.
    static Ref<GLLabelShadow> create(Color color, std::string text, float size, Point anchor);
    /// The same, wrapped and aligned in a box.
    static Ref<GLLabelShadow> create(Color color, std::string text, float size, const TextBox& box,
                                     Point anchor);
    /// A coloured shadow; the text is anchored at its lower left corner and the node has no size.
    static Ref<GLLabelShadow> create(Color color, Color shadowColor, std::string text, float size);

    /// The node keeps the size of its first text.
    void SetText(const std::string& text);
    std::string getText() const;

    /// Anchors the two labels on the node's position; the node's own anchor stays (0, 0).
    void setAnchorPoint(Point anchor);
    void setAnchor(Point anchor) override { setAnchorPoint(anchor); }
    /// The colour of the text, not of its shadow.
    void setColor(Color color) override;
    void setOpacity(int opacity) override;

    void onExit() override;

private:
    void addLabels(Color color, Color shadowColor, std::string text, float size, const TextBox& box);

    Ref<Label> shadow_;
    Ref<Label> text_;
};

}  // namespace vaskor
