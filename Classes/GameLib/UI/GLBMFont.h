// A counting number in a bitmap font, optionally followed by a slash and a maximum.
#pragma once

#include <string>

#include "CountingNumber.h"

namespace vaskor {

class GLBMFont : public CountingNumber {
public:
    static constexpr int kNoMaximum = -1;

    /// Anchored at its lower left corner. The node keeps the size of its first text.
    static Ref<GLBMFont> create(int value, std::string_view fontFile, int maximum = kNoMaximum);

    /// Counts from the number shown now to `value`.
    void setString(int value);
    void setString(int value, int maximum);
    /// What is shown now, such as "30/100".
    const std::string& text() const { return label_->text(); }

    /// Anchors the label on the node's position; the node's own anchor stays (0, 0).
    void setAnchorPoint(Point anchor) { label_->setAnchor(anchor); }
    void setAnchor(Point anchor) override { setAnchorPoint(anchor); }

private:
    void showNumber(int value) override;

    Ref<BitmapLabel> label_;
    int shown_ = 0;
    int maximum_ = kNoMaximum;
};

}  // namespace vaskor
