// An outlined text: the text over four copies of itself, shifted left, right, up and down. It is placed like
// a plain label: as large as its text and anchored at its centre.
#pragma once

#include <array>
#include <string>

#include "Common.h"

namespace vaskor {

class GLLabelTTF : public Node {
public:
    /// White with a black outline of 2 points.
    static Ref<GLLabelTTF> create(std::string text, float size);

    void setString(const std::string& text);
    const std::string& getString() const { return main_->text(); }

    void setInsideColor(Color color);
    void setOutSideColor(Color color);
    /// The width of the outline.
    void setOffset(float offset);

    void setColor(Color color) override { setInsideColor(color); }
    void setOpacity(int opacity) override;

private:
    std::array<Ref<Label>, 4> outline_;
    Ref<Label> main_;
};

}  // namespace vaskor
